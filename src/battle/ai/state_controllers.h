#pragma once

#include "battle/ai/base_state_controller.h"

// The strategy states. They differ in the walls at which they want their pushers.

namespace battle {

/// The walls that are in a fight, or else the one that faces the closest enemy.
class AttackStateController final : public BaseStateController {
 public:
  AttackStateController() : BaseStateController(StateTypes::Attack) {}

 private:
  void ChooseTargetWalls() override;
};

/// All four walls of the ring.
class ExpandStateController final : public BaseStateController {
 public:
  ExpandStateController() : BaseStateController(StateTypes::Expand) {}

 private:
  void ChooseTargetWalls() override;
};

/// The wall that faces the closest area.
class FarmStateController final : public BaseStateController {
 public:
  FarmStateController() : BaseStateController(StateTypes::Farm) {}

 private:
  void ChooseTargetWalls() override;
};

/// The castle's side that faces the danger, to push the castle away, and the wall behind it, to make room.
class FleeStateController final : public BaseStateController {
 public:
  FleeStateController() : BaseStateController(StateTypes::Flee) {}

  /// A side of the castle gets no more than it has places for.
  void DistributeWallUnitNeeds() override;
  /// Of a side of the castle too.
  Vec3 GetMovePosition(Ref<WallBehaviour> targetWall) const override;

 private:
  void ChooseTargetWalls() override;
  bool HasPlaceAt(Ref<WallBehaviour> wall) const;
};

/// The ring's first wall.
class UpgradeStateController final : public BaseStateController {
 public:
  UpgradeStateController() : BaseStateController(StateTypes::Upgrade) {}

 private:
  void ChooseTargetWalls() override;
};

/// None: the policy of that name works through the attack state.
class SuperAttackStateController final : public BaseStateController {
 public:
  SuperAttackStateController() : BaseStateController(StateTypes::SuperAttack) {}

 private:
  void ChooseTargetWalls() override {}
};

}  // namespace battle
