/*
 * Gives each row the lowest lane that is free of the rows it passes, falling rows before rising
 * ones.
 */
#include "app_shell/hud/passing_lanes.h"

namespace app_shell {

void PassingLanes(std::span<const size_t> from, std::vector<int>& lanes) {
  constexpr int kUnset = -1;
  // Two rows pass if their order changes: with `from` {1, 0}, row 1 falls in lane 0 and row 0
  // rises in lane 1.
  const auto passes = [from](size_t one, size_t other) { return (one < other) != (from[one] < from[other]); };
  lanes.assign(from.size(), kUnset);
  // The rows that stay or fall choose first.
  for (const bool rises : {false, true}) {
    for (size_t row = 0; row < from.size(); ++row) {
      if ((from[row] > row) != rises) continue;
      const auto isTaken = [&](int lane) {
        for (size_t other = 0; other < from.size(); ++other) {
          if (lanes[other] == lane && passes(row, other)) return true;
        }
        return false;
      };
      int lane = 0;
      while (isTaken(lane)) ++lane;
      lanes[row] = lane;
    }
  }
}

}  // namespace app_shell
