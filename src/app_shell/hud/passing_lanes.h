#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app_shell/layer.h"

namespace app_shell {

/// Rows that change places at once pass one another in lanes side by side, so that none lies over another on the
/// way. `from[i]` is the slot of the row that goes to slot `i`. Lane 0 is the board's own, and the rows that stay or
/// fall keep to it unless they pass one another; a row that rises takes the first lane that no row it passes takes.
/// The lanes go into `lanes`, which keeps its memory from one call to the next.
void PassingLanes(std::span<const size_t> from, std::vector<int>& lanes);

}  // namespace app_shell
