#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;

/// The number of the layer of that name. A name gets the next free number when it is first used.
int LayerNamed(std::string_view name);

/// A set of layers.
struct LayerMask {
  /// `LayerMask::Of({"Ground", "Wall"})`.
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static constexpr LayerMask All() { return {~0U}; }

  /// Layer numbers wrap at `kLayerCount`.
  constexpr bool Contains(int layer) const {
    return ((bits >> (static_cast<uint32_t>(layer) % kLayerCount)) & 1U) != 0;
  }

  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

}  // namespace engine
