#pragma once

#include "battle/units/unit_behaviour.h"
#include "playtest/gestures.h"
#include "playtest/layer.h"

namespace playtest {

/// Where a finger presses to take a figure: halfway up it.
Vec3 MiddleOf(const battle::UnitBehaviour& unit);

/// The player's units that a sweep for a group must not take, as a careful player who knows the hand's
/// rule sees them: a stroke takes every own figure that it passes within a finger's width of, and the first one taken
/// decides the kind of the bundle.
class Bystanders {
 public:
  /// All of the player's units on the ground that are not in the group.
  explicit Bystanders(const Units& group);

  /// Whether a press there takes the unit before any other, and none that is not in the group after it.
  bool MayPressOn(const battle::UnitBehaviour& unit) const;
  /// Whether a stroke with a bundle of that kind passes every bystander of that kind that is at work, pushing or
  /// shooting, with room to spare. Idle ones may come along.
  bool MayStroke(Vec2 from, Vec2 to, game_data::UnitTypes kind) const;

 private:
  Units _units;
  /// Those of them that the finger must not take along.
  Units _atWork;
};

}  // namespace playtest
