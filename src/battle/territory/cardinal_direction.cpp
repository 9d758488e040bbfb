/*
 * Maps a territory side to its opposite, its outward vector and its name; the castle values have a
 * name but fall through to `None` and a zero vector in the other two.
 */
#include "battle/territory/cardinal_direction.h"

namespace battle {

using enum CardinalDirection;

CardinalDirection Opposite(CardinalDirection direction) {
  switch (direction) {
    case North:
      return South;
    case South:
      return North;
    case East:
      return West;
    case West:
      return East;
    default:
      return None;
  }
}

Vec3 V3(CardinalDirection direction) {
  switch (direction) {
    case North:
      return kForward;
    case South:
      return -kForward;
    // Mirrored against the right axis: East gives (-1, 0, 0) and West (1, 0, 0), so negating a
    // side's vector gives that of its `Opposite`.
    case East:
      return -kRight;
    case West:
      return kRight;
    default:
      return {};
  }
}

std::string_view NameOf(CardinalDirection direction) {
  switch (direction) {
    case North:
      return "North";
    case South:
      return "South";
    case East:
      return "East";
    case West:
      return "West";
    case CastleNorth:
      return "CastleNorth";
    case CastleSouth:
      return "CastleSouth";
    case CastleEast:
      return "CastleEast";
    case CastleWest:
      return "CastleWest";
    default:
      return "None";
  }
}

}  // namespace battle
