/*
 * Chooses the walls at which each strategy wants its pushers, and for fleeing also how the need is
 * dealt out and where units go. The order in which walls are added matters, since needs are served
 * in that order.
 */
#include "battle/ai/state_controllers.h"

#include <vector>

#include "battle/ai/ai_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/core/log.h"

namespace battle {

void AttackStateController::ChooseTargetWalls() {
  // Walls already in a fight take precedence; the wall named by the rule counts only while there
  // is no fight.
  for (const Ref<WallBehaviour>& wall : Ai().CombatWalls().empty() ? CalculatedWalls() : Ai().CombatWalls()) {
    AddTargetWall(wall);
  }
}

void ExpandStateController::ChooseTargetWalls() {
  for (const Ref<CityWall>& wall : Ai().WallController()->Walls()) AddTargetWall(wall);
}

void FarmStateController::ChooseTargetWalls() {
  for (const Ref<WallBehaviour>& wall : CalculatedWalls()) AddTargetWall(wall);
}

void FleeStateController::ChooseTargetWalls() {
  for (const Ref<WallBehaviour>& wall : CalculatedWalls()) {
    AddTargetWall(Ai().Castle()->GetWallByDirection(wall->CardinalDirection()));
  }
  // A second loop, so that the castle's sides all come before the ring's walls. With two
  // threatened walls and a need of 2, both units go to the castle if it has places.
  for (const Ref<WallBehaviour>& wall : CalculatedWalls()) {
    AddTargetWall(Ai().WallController()->GetWallByDirection(Opposite(wall->CardinalDirection())));
  }
}

void FleeStateController::DistributeWallUnitNeeds() {
  // A copy, because full walls drop out of the dealing but must remain targets.
  std::vector<Ref<WallBehaviour>> open(TargetWalls().begin(), TargetWalls().end());
  for (int unit = 0; unit < NumOfUnitsNeeded() && !open.empty(); ++unit) {
    const auto wall = open.begin() + unit % std::ssize(open);
    if (HasPlaceAt(*wall)) {
      WantOneMoreAt(*wall);
    } else {
      open.erase(wall);
    }
  }
  for (const auto& [wall, wanted] : TargetWallDict()) {
    Log::Info("Wall -> {} Unit need -> {}", wall->Object().Name(), wanted);
  }
}

bool FleeStateController::HasPlaceAt(Ref<WallBehaviour> wall) const {
  const Ref<CastleWall> side = wall.As<CastleWall>();
  // A wall of the ring fails the cast and has no limit on its pushers.
  if (!side) return true;
  const int places = side->PusherPointCount();
  return UnitsWantedAt(wall) < places && side->ActivePusherCount() < places;
}

Vec3 FleeStateController::GetMovePosition(Ref<WallBehaviour> targetWall) const {
  // The base method accepts only walls of the ring, so a castle side answers with its own
  // position.
  return targetWall.As<CastleWall>() ? targetWall->Object().Position()
                                     : BaseStateController::GetMovePosition(targetWall);
}

void UpgradeStateController::ChooseTargetWalls() { AddTargetWall(Ai().WallController()->Walls().front()); }

}  // namespace battle
