#include "app_shell/tutorial/text_places.h"

#include <gmock/gmock.h>

namespace app_shell {
namespace {

/// A screen 1000 high with a HUD of 100, gaps of 10 and room for a caption of 100.
constexpr TextRoom kRoom{.open = {0, 900}, .gap = 10, .caption = 100};

TEST(TextPlaces, ACaptionGoesRightBelowTheFieldOrElseRightAboveIt) {
  constexpr Span kPlate{-40, 50};
  struct Case {
    Span field;
    std::optional<float> height;
  };
  for (const auto& [field, height] : std::vector<Case>{
           {{300, 700}, 240},  // its top 10 below the field
           {{100, 700}, 40},   // and its bottom on the lower edge
           {{99, 700}, 750},   // no room below: its bottom 10 above the field
           {{99, 800}, 850},   // and its top under the HUD
           {{99, 801}, {}},
           {{-200, 2000}, {}},
       }) {
    EXPECT_EQ(CaptionHeight(field, kRoom, kPlate), height) << field.low << " to " << field.high;
  }
}

TEST(TextPlaces, ABannerGoesInTheMiddleAboveTheFieldOrElseBelowTheCaptionsRoom) {
  constexpr float kHeight = 100;
  struct Case {
    Span field;
    std::optional<float> middle;
  };
  for (const auto& [field, middle] : std::vector<Case>{
           {{300, 600}, 755},  // between 610 and the HUD
           {{300, 790}, 850},
           {{300, 791}, 130},  // below the field, two gaps and the caption's room
           {{220, 791}, 50},
           {{219, 791}, {}},
           {{-100, 1000}, {}},
       }) {
    EXPECT_EQ(BannerHeight(field, kRoom, kHeight), middle) << field.low << " to " << field.high;
  }
}

}  // namespace
}  // namespace app_shell
