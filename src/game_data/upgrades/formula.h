#pragma once

#include <string_view>

#include "game_data/layer.h"

namespace game_data {

/// Writes the value with 7 digits, appends the formula and works that out, so many times over: 10 with "*1.01+2"
/// gives 12.1, then 14.221. A step that cannot be worked out, or that comes out negative, keeps the value before it.
float ApplyFormula(float value, std::string_view formula, int times = 1);

}  // namespace game_data
