/*
 * Checks how overlapping label rectangles are pushed apart inside a room, with a minimum gap
 * between them. KeepApart changes the list in place and keeps its order, so results are compared
 * index by index.
 */
#include "content/battle/kept_on_screen.h"

#include <vector>

#include <gmock/gmock.h>

namespace content {
namespace {

// Large enough that its edges affect no case that uses it.
constexpr Rect kRoom{{-1000, -1000}, {1000, 1000}};
constexpr float kGap = 10;

// Compares both corners within 0.01 and prints the actual rectangle, which a plain mismatch would
// not show.
MATCHER_P(IsNear, expected, "") {
  *result_listener << "is " << arg.min.x << " " << arg.min.y << " to " << arg.max.x << " " << arg.max.y;
  return glm::distance(arg.min, expected.min) < 0.01f && glm::distance(arg.max, expected.max) < 0.01f;
}

struct Case {
  const char* name;
  std::vector<Rect> given;
  Rect room;
  std::vector<Rect> expected;
};

TEST(KeepApartTest, LabelsPartAsLittleAsTheyCanAndStayInTheRoom) {
  // In the first case the labels overlap by 10 and need a gap of 10, so each moves 10. With the
  // room ending at 190 the second can't move, and the first takes all 20. On the same spot 50 plus
  // 10 makes 60, so each moves 30.
  const std::vector<Case> cases{
      {"side by side, each gives way by half",
       {{{0, 0}, {100, 50}}, {{90, 0}, {190, 50}}},
       kRoom,
       {{{-10, 0}, {90, 50}}, {{100, 0}, {200, 50}}}},
      {"the room's edge stops one, and the other goes all the way",
       {{{0, 0}, {100, 50}}, {{90, 0}, {190, 50}}},
       {{-1000, -1000}, {190, 1000}},
       {{{-20, 0}, {80, 50}}, {{90, 0}, {190, 50}}}},
      {"one above the other part up and down",
       {{{0, 0}, {100, 50}}, {{10, 40}, {110, 90}}},
       kRoom,
       {{{0, -10}, {100, 40}}, {{10, 50}, {110, 100}}}},
      {"on the same spot, the later one goes up",
       {{{0, 0}, {100, 50}}, {{0, 0}, {100, 50}}},
       kRoom,
       {{{0, -30}, {100, 20}}, {{0, 30}, {100, 80}}}},
      {"far enough apart, none moves",
       {{{0, 0}, {100, 50}}, {{110, 0}, {210, 50}}, {{0, 60}, {100, 110}}},
       kRoom,
       {{{0, 0}, {100, 50}}, {{110, 0}, {210, 50}}, {{0, 60}, {100, 110}}}},
      {"a row of three spreads from its middle",
       {{{0, 0}, {100, 50}}, {{90, 0}, {190, 50}}, {{180, 0}, {280, 50}}},
       kRoom,
       {{{-20, 0}, {80, 50}}, {{90, 0}, {190, 50}}, {{200, 0}, {300, 50}}}},
  };
  for (const Case& each : cases) {
    std::vector<Rect> rectangles = each.given;
    KeepApart(rectangles, each.room, kGap);
    ASSERT_EQ(rectangles.size(), each.expected.size());
    for (size_t index = 0; index < rectangles.size(); ++index) {
      EXPECT_THAT(rectangles[index], IsNear(each.expected[index])) << each.name << ", rectangle " << index;
    }
  }
}

}  // namespace
}  // namespace content
