#pragma once

#include <string_view>

#include "battle/layer.h"
#include "engine/core/math.h"

namespace battle {

/// The side of a territory that a wall stands on. North is +z, and East is -x.
enum class CardinalDirection {
  North = 1,
  South = 2,
  East = 4,
  West = 8,
  // Reserved. A castle's walls carry the four above, like a ring's.
  CastleNorth = 9,
  CastleSouth = 10,
  CastleEast = 11,
  CastleWest = 12,
  None = 13,
};

constexpr bool IsNorthOrSouth(CardinalDirection direction) {
  return direction == CardinalDirection::North || direction == CardinalDirection::South;
}

constexpr bool IsEastOrWest(CardinalDirection direction) {
  return direction == CardinalDirection::East || direction == CardinalDirection::West;
}

/// `None` for anything but the four sides.
CardinalDirection Opposite(CardinalDirection direction);

/// The outward unit vector; zero for anything but the four sides.
Vec3 V3(CardinalDirection direction);

std::string_view NameOf(CardinalDirection direction);

}  // namespace battle
