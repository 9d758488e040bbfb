#pragma once

#include "battle/ai/base_state_change_controller.h"

// The six rules, one for each policy.

namespace battle {

/// 1 for a side at least as strong as its enemy. Not a number when neither has any power.
float AttackWeight(float ownPower, float enemyPower);
/// How far a territory has fallen behind the largest.
float ExpandWeight(float ownArea, float leadingArea);
/// Falls evenly, to 0 for an area that is `farthest` away.
float FarmWeight(float distance, float farthest);
/// For the room between the castle and a fighting wall: 1 for none, and 0 from `safeRoom` on.
float FleeWeight(float room, float safeRoom);

/// Names the wall that faces the closest enemy.
class AttackStateChangeController final : public BaseStateChangeController {
  float Rate() override;
};

class ExpandStateChangeController final : public BaseStateChangeController {
  float Rate() override;
};

/// Names the wall that faces the closest area.
class FarmStateChangeController final : public BaseStateChangeController {
  float Rate() override;
};

/// Names the fighting wall that is nearest to the castle, and the next if that is about as near.
class FleeStateChangeController final : public BaseStateChangeController {
  float Rate() override;
};

/// Wins only by the bonus of an initial policy.
class UpgradeStateChangeController final : public BaseStateChangeController {
  float Rate() override { return 0; }
};

/// Throws everything into a fight, but only for a side whose initial policy this is.
class SuperAttackStateChangeController final : public BaseStateChangeController {
  float Rate() override;
};

}  // namespace battle
