/*
 * Measures along the one axis on which two parallel walls face each other: a north wall at z 12
 * and a south wall at z -8 are 20 apart, whatever their x.
 */
#include "battle/territory/wall_behaviour.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace battle {

float WallBehaviour::GetDistance(const WallBehaviour& wall) const {
  const battle::CardinalDirection other = wall._cardinalDirection;
  if (_cardinalDirection != other && _cardinalDirection != Opposite(other)) {
    throw std::invalid_argument(fmt::format("Can't get distance between diagonal directions {} <---> {}",
                                            NameOf(_cardinalDirection), NameOf(other)));
  }
  const Vec3 offset = Object().Position() - wall.Object().Position();
  if (IsNorthOrSouth(other)) return std::abs(offset.z);
  // Two walls without a direction pass the check above and count as endlessly far apart.
  return IsEastOrWest(other) ? std::abs(offset.x) : std::numeric_limits<float>::max();
}

}  // namespace battle
