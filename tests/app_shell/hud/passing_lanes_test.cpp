#include "app_shell/hud/passing_lanes.h"

#include <gmock/gmock.h>

namespace app_shell {
namespace {

TEST(PassingLanes, RowsThatPassOneAnotherNeverShareALaneAndTheRisersStepAside) {
  struct Case {
    std::vector<size_t> from;
    std::vector<int> lanes;
  };
  std::vector<int> found{7, 7, 7, 7, 7};  // Left over from an earlier call.
  for (const auto& [from, lanes] : std::vector<Case>{
           {{0, 1, 2}, {0, 0, 0}},
           {{1, 0}, {1, 0}},        // the one that rises steps aside
           {{1, 2, 0}, {1, 1, 0}},  // the top falls to the bottom: the two that rise keep their order
           {{2, 0, 1}, {1, 0, 0}},  // the bottom rises to the top
           {{2, 1, 0}, {2, 0, 1}},  // all turned round: the one that falls passes the one that stays
           {{0, 2, 1, 3}, {0, 1, 0, 0}},
       }) {
    PassingLanes(from, found);
    EXPECT_EQ(found, lanes) << testing::PrintToString(from);
  }
}

}  // namespace
}  // namespace app_shell
