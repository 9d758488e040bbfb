#pragma once

#include <algorithm>

namespace foundation {

/// The edges may come in either order.
constexpr float Clamp(float value, float edge1, float edge2) {
  return std::clamp(value, std::min(edge1, edge2), std::max(edge1, edge2));
}

/// The ends may come in either order, and both are included.
constexpr bool IsBetween(float value, float first, float second) {
  return std::min(first, second) <= value && value <= std::max(first, second);
}

}  // namespace foundation
