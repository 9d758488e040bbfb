#pragma once

#include <string_view>

#include "game_data/layer.h"

namespace game_data {

/// Purchases beyond so many raise no reward, cost or stat. No track is that long, so only damaged data has more; and
/// each purchase that counts is a step to work out within a frame.
inline constexpr int kMostCountedPurchases = 2000;

/// Writes the value with 7 digits, appends the formula and works that out, so many times over: 10 with "*1.01+2"
/// gives 12.1, then 14.221. A step that cannot be worked out, or that comes out negative, keeps the value before it.
/// It takes `kMostCountedPurchases` steps at most.
float ApplyFormula(float value, std::string_view formula, int times = 1);

}  // namespace game_data
