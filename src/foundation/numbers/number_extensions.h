#pragma once

#include <algorithm>
#include <type_traits>

namespace foundation {

/// The edges may come in either order.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> edge1, std::type_identity_t<Number> edge2) {
  return std::clamp(value, std::min(edge1, edge2), std::max(edge1, edge2));
}

/// The ends may come in either order, and both are included.
constexpr bool IsBetween(float value, float first, float second) {
  return std::min(first, second) <= value && value <= std::max(first, second);
}

}  // namespace foundation
