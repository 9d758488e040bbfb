#pragma once

#include <vector>

#include "battle/sides/has_owner.h"
#include "battle/territory/cardinal_direction.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {

/// What the walls of a ring and those of a castle have in common.
class WallBehaviour : public foundation::BaseGameBehaviour, public IHasOwner {
 public:
  battle::CardinalDirection CardinalDirection() const { return _cardinalDirection; }

  virtual void Initialize() = 0;
  virtual void Dispose() = 0;

  /// The way that its pushers move it.
  virtual Vec3 PushDirection() const = 0;
  /// Shows, or hides, that the drop that the player is aiming would push it.
  virtual void ToggleIndicator(bool shown) = 0;

  /// Straight across to a parallel wall. Throws `std::invalid_argument` for any other.
  float GetDistance(const WallBehaviour& wall) const;

 protected:
  explicit WallBehaviour(battle::CardinalDirection direction) : _cardinalDirection(direction) {}

 private:
  battle::CardinalDirection _cardinalDirection;
};

/// The one of the walls that stands on that side; empty if none does.
template <class Wall>
Ref<Wall> WallFacing(const std::vector<Ref<Wall>>& walls, CardinalDirection direction) {
  for (const Ref<Wall>& wall : walls) {
    if (wall->CardinalDirection() == direction) return wall;
  }
  return {};
}

}  // namespace battle
