#pragma once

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

  /// Straight across to a parallel wall. Throws `std::invalid_argument` for any other.
  float GetDistance(const WallBehaviour& wall) const;

 protected:
  explicit WallBehaviour(battle::CardinalDirection direction) : _cardinalDirection(direction) {}

 private:
  battle::CardinalDirection _cardinalDirection;
};

}  // namespace battle
