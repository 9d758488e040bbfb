#include "app_shell/tutorial/text_places.h"

#include <gmock/gmock.h>

namespace app_shell {
namespace {

/// A screen 1000 high with a HUD of 100, gaps of 10 and room for a caption of 100.
constexpr TextRoom kRoom{.open = {0, 900}, .gap = 10, .caption = 100};

TEST(TextPlaces, ACaptionGoesRightBelowTheFieldOrElseRightAboveItAndMakesWayForTheOtherTexts) {
  constexpr Span kPlate{-40, 50};
  struct Case {
    Span field;
    std::vector<Span> taken;
    std::optional<float> height;
  };
  for (const auto& [field, taken, height] : std::vector<Case>{
           {{300, 700}, {}, 240},  // its top 10 below the field
           {{100, 700}, {}, 40},   // and its bottom on the lower edge
           {{99, 700}, {}, 750},   // no room below: its bottom 10 above the field
           {{99, 800}, {}, 850},   // and its top under the HUD
           {{99, 801}, {}, 40},    // no room on either side: over the field, at the lower edge
           {{-200, 2000}, {}, 40},
           {{300, 700}, {{200, 260}}, 140},            // below a bubble that hangs below the field
           {{300, 700}, {{95, 260}}, 750},             // and leaves no room below it
           {{99, 700}, {{760, 850}}, 40},              // over the field rather than over the banner
           {{300, 700}, {{0, 280}, {720, 900}}, 330},  // or anywhere but over the field
           {{300, 700}, {{0, 900}}, {}},
       }) {
    EXPECT_EQ(CaptionHeight(field, kRoom, kPlate, taken), height) << field.low << " to " << field.high;
  }
}

TEST(TextPlaces, ABannerGoesInTheMiddleAboveTheFieldOrElseBelowTheCaptionsRoom) {
  constexpr float kHeight = 100;
  struct Case {
    Span field;
    std::vector<Span> taken;
    std::optional<float> middle;
  };
  for (const auto& [field, taken, middle] : std::vector<Case>{
           {{300, 600}, {}, 755},  // between 610 and the HUD
           {{300, 790}, {}, 850},
           {{300, 791}, {}, 130},  // below the field, two gaps and the caption's room
           {{220, 791}, {}, 50},
           {{219, 791}, {}, 50},  // no room on either side: over the field, at the lower edge
           {{-100, 1000}, {}, 50},
           {{300, 600}, {{620, 700}}, 805},  // between a bubble and the HUD
           {{100, 200}, {{500, 560}}, 735},  // in the larger of two rooms
           {{300, 600}, {{640, 820}}, 130},  // no room above the bubble
           {{300, 600}, {{120, 240}}, 755},  // a caption below the field is no matter
           {{300, 791}, {{110, 240}}, 50},   // but one below its room is
       }) {
    EXPECT_EQ(BannerHeight(field, kRoom, kHeight, taken), middle) << field.low << " to " << field.high;
  }
}

TEST(TextPlaces, WithoutAFieldATextMovesTheLeastWayOutOfTheOthers) {
  constexpr Span kExtent{-50, 50};
  const std::vector<Span> bubble{{450, 600}};
  EXPECT_EQ(NearestHeight(kRoom, kExtent, bubble, 300), 300);
  EXPECT_EQ(NearestHeight(kRoom, kExtent, bubble, 500), 390);
  EXPECT_EQ(NearestHeight(kRoom, kExtent, bubble, 560), 660);
  EXPECT_EQ(NearestHeight(kRoom, kExtent, bubble, 2000), 850);
  EXPECT_EQ(NearestHeight(kRoom, kExtent, std::vector<Span>{{0, 900}}, 300), std::nullopt);
}

}  // namespace
}  // namespace app_shell
