/*
 * Runs the side that opposes the player, with units that stay idle until StartPushing sends them
 * to its wall. Shortly after the session starts it spawns them, turns automatic spawning off and
 * lists the pushers. From then on, each update decides whether the wall may move.
 */
#include "app_shell/tutorial/tutorial_actor_controller.h"

#include "app_shell/tutorial/scripted_units.h"
#include "battle/session/session_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/tween/tween.h"

namespace app_shell {

void TutorialActorController::OnSessionStarted() {
  constexpr float kUnitsDelay = 2;
  ActorController::OnSessionStarted();
  tween::Delay(this, kUnitsDelay, [this] { SpawnInitialUnits(); });
}

void TutorialActorController::SpawnInitialUnits() {
  // The side may have been defeated during the delay.
  if (IsDefeated()) return;
  GiveLastingUnits(*this, _fields.unitToSpawn, _fields.initialUnitCount);
  Castle()->CastleSpawner()->ToggleAutoSpawnRoutines(false);
  for (const Ref<battle::UnitBehaviour>& unit : OwnedUnits()) {
    MakeLasting(*unit);
    if (const auto pusher = unit.As<battle::PusherBehaviour>()) _units.push_back(pusher);
  }
}

void TutorialActorController::StartPushing(bool kill) {
  constexpr float kKillDelay = 4;
  if (_fields.wall) {
    for (const Ref<battle::PusherBehaviour>& unit : _units) _fields.wall->AddPusher(*unit, unit->Position());
  }
  if (!kill) return;
  tween::Delay(this, kKillDelay, [this] {
    // The list is checked when the delay ends, as the pushers may be gone by then.
    if (!_units.empty()) _units.front()->TakeDamage(kDeadlyDamage);
  });
}

void TutorialActorController::RemoveUnit(battle::UnitBehaviour& unit) {
  ActorController::RemoveUnit(unit);
  // The pool may give it to the player next.
  std::erase_if(_units, [&](const Ref<battle::PusherBehaviour>& listed) { return listed.Get() == &unit; });
}

void TutorialActorController::OnUpdate() {
  const Ref<battle::CityWall> wall = _fields.wall;
  if (!wall || !battle::SessionController::IsRunning()) return;
  // With a wallReach of 12, the wall moves at 11.9 from the castle, and at 12 it halts unless it
  // is in combat.
  wall->SetCanMove(wall->InCombat() || GetNearestWall(Castle()->Object().Position(), *wall) < _fields.wallReach);
}

void TutorialActorController::Defeat() {
  if (IsDefeated()) return;
  ActorController::Defeat();
  Object().SetActive(false);
  Dispose();
}

}  // namespace app_shell
