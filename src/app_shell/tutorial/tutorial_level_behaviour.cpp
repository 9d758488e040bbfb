/*
 * Runs the tutorial battle by playing a list of steps one after another while keeping the player
 * supplied with pushers. Initialize finds both sides and starts the session, and OnSessionStarted
 * sets off the supply and the first step. Each step gets PlayNextTutorial as its callback, which
 * disposes of it and starts the next. Complete and Dispose also end the running step.
 */
#include "app_shell/tutorial/tutorial_level_behaviour.h"

#include <algorithm>

#include "app_shell/hud/castle_button_behaviour.h"
#include "app_shell/hud/combat_indicator_controller.h"
#include "app_shell/hud/defeat_timer.h"
#include "app_shell/tutorial/scripted_units.h"
#include "app_shell/tutorial/steps/base_tutorial.h"
#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "app_shell/tutorial/tutorial_player_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/archer_behaviour.h"

namespace app_shell {

void TutorialLevelBehaviour::Initialize(Action onInitialized) {
  // Both sides are looked up before the session starts, because OnSessionStarted already uses the
  // player's.
  _tutorialPlayer = Object().GetInChildren<TutorialPlayerController>();
  _tutorialActor = Object().GetInChildren<TutorialActorController>();
  DuncrestLevelBehaviour::Initialize(std::move(onInitialized));
  battle::SessionController::StartSession();
  CastleButtonBehaviour::Toggle(false);
  CombatIndicatorController::Toggle(false);
  battle::InGameCamera::Lock();
}

void TutorialLevelBehaviour::Dispose() {
  DisposeRunningTutorial();
  DuncrestLevelBehaviour::Dispose();
}

void TutorialLevelBehaviour::Complete(bool isSuccess, bool instantRestart, float delayTime) {
  DuncrestLevelBehaviour::Complete(isSuccess, instantRestart, delayTime);
  BaseTutorial::HideInfo();
  DisposeRunningTutorial();
  // SupplyPushers loops without end and would otherwise go on handing out units after the level is
  // over.
  StopAllRoutines();
}

TutorialActorController& TutorialLevelBehaviour::TutorialActor() const { return *_tutorialActor; }

TutorialPlayerController& TutorialLevelBehaviour::TutorialPlayer() const { return *_tutorialPlayer; }

void TutorialLevelBehaviour::SetArchers() {
  _archers.clear();
  for (const Ref<battle::UnitBehaviour>& unit : TutorialPlayer().OwnedUnits()) {
    if (const auto archer = unit.As<battle::ArcherBehaviour>()) _archers.push_back(archer);
  }
}

void TutorialLevelBehaviour::OnSessionStarted() {
  TutorialPlayer().Castle()->CastleSpawner()->ToggleUpgradePanelActivity(false);
  TutorialPlayer().Collector()->Disable();
  StartRoutine(SupplyPushers());
  PlayNextTutorial();
}

Routine TutorialLevelBehaviour::SupplyPushers() {
  constexpr float kDelay = 0.5f;
  co_await RealSeconds(kDelay);
  DefeatTimer::Toggle(false);
  GiveLastingUnits(TutorialPlayer(), _fields.unitToSpawn, _fields.initialUnitCount);
  TutorialPlayer().Castle()->CastleSpawner()->ToggleAutoSpawnRoutines(false);
  for (const Ref<battle::UnitBehaviour>& unit : TutorialPlayer().OwnedUnits()) MakeLasting(*unit);
  // Even these can be crushed, and with spawning off nobody would be left to do what a step asks.
  for (;;) {
    co_await RealSeconds(kDelay);
    // Other units do not count: a player left with archers alone gets new pushers too. So does one
    // with no units, as none_of holds for an empty list.
    if (std::ranges::none_of(TutorialPlayer().OwnedUnits(), [](const auto& unit) { return IsPusher(*unit); })) {
      GiveLastingUnits(TutorialPlayer(), _fields.unitToSpawn, _fields.initialUnitCount);
    }
  }
}

void TutorialLevelBehaviour::PlayNextTutorial() {
  // Also empties _running, without which the loop below would not advance. That loop passes over
  // empty entries: after the first step of a list whose second entry is empty, the third one
  // plays.
  DisposeRunningTutorial();
  while (!_running && _tutorialIndex < _fields.tutorials.size()) _running = _fields.tutorials[_tutorialIndex++];
  if (!_running) return;
  _running->Initialize(*this, {this, &TutorialLevelBehaviour::PlayNextTutorial});
  _running->Play();
}

void TutorialLevelBehaviour::DisposeRunningTutorial() {
  // The member is cleared before Dispose runs, so a call that comes back here meanwhile finds no
  // step to dispose of twice.
  if (const Ref<BaseTutorial> step = std::exchange(_running, {})) step->Dispose();
}

}  // namespace app_shell
