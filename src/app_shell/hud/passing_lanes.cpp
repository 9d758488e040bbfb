#include "app_shell/hud/passing_lanes.h"

#include <algorithm>

namespace app_shell {

std::vector<int> PassingLanes(std::span<const size_t> from) {
  constexpr int kUnset = -1;
  const auto passes = [from](size_t one, size_t other) { return (one < other) != (from[one] < from[other]); };
  std::vector<size_t> order;
  for (const bool rises : {false, true}) {
    for (size_t row = 0; row < from.size(); ++row) {
      if ((from[row] > row) == rises) order.push_back(row);
    }
  }
  std::vector<int> lanes(from.size(), kUnset);
  for (const size_t row : order) {
    const auto isTaken = [&](int lane) {
      return std::ranges::any_of(order, [&](size_t other) { return lanes[other] == lane && passes(row, other); });
    };
    int lane = 0;
    while (isTaken(lane)) ++lane;
    lanes[row] = lane;
  }
  return lanes;
}

}  // namespace app_shell
