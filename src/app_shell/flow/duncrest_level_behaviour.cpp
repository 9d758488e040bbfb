/*
 * Ties a battle session to the life of its level. Initializing finds the session, sets it up and
 * starts listening; the session's end then completes the level after a delay, and disposal undoes
 * this. Completion is guarded by a flag, since a restart and the session's end can both ask for
 * it.
 */
#include "app_shell/flow/duncrest_level_behaviour.h"

#include <utility>

#include "app_shell/hud/castle_button_behaviour.h"
#include "app_shell/hud/combat_indicator_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game_data/game_config.h"

namespace app_shell {

using battle::SessionController;
using game_data::GameConfig;

void DuncrestLevelBehaviour::Initialize(Action onInitialized) {
  // Cleared here, so that a level initialized again can complete again.
  _isCompleted = false;
  GameConfig::SetMaxWallSpeed(GameConfig::kDefaultMaxWallSpeed);
  // Must come before the session is used below, and disposal relies on it too.
  _session = Object().GetInChildren<SessionController>();
  LevelBehaviour::Initialize(std::move(onInitialized));
  _session->Initialize();
  RegisterEvents();
  CombatIndicatorController::Toggle(true);
  battle::InGameCamera::UnLock();
}

void DuncrestLevelBehaviour::Dispose() {
  // Comes first, so that an end raised while the session is disposed of isn't taken for a finished
  // battle.
  UnregisterEvents();
  CastleButtonBehaviour::Toggle(false);  // At a restart the battle may not have ended.
  _session->Dispose();
  tween::KillAll();
}

void DuncrestLevelBehaviour::Complete(bool isSuccess, bool instantRestart, float delayTime) {
  // Sets the flag and tests its former value in one step, so a call made from within the base's
  // completion is already ignored.
  if (!std::exchange(_isCompleted, true)) LevelBehaviour::Complete(isSuccess, instantRestart, delayTime);
}

void DuncrestLevelBehaviour::RegisterEvents() {
  SessionController::SessionEnded().Add(this, &DuncrestLevelBehaviour::OnSessionEnded);
  SessionController::SessionStarted().Add(this, &DuncrestLevelBehaviour::OnSessionStarted);
}

void DuncrestLevelBehaviour::UnregisterEvents() {
  SessionController::SessionEnded().Remove(this, &DuncrestLevelBehaviour::OnSessionEnded);
  SessionController::SessionStarted().Remove(this, &DuncrestLevelBehaviour::OnSessionStarted);
}

void DuncrestLevelBehaviour::OnSessionStarted() { CastleButtonBehaviour::Toggle(true); }

void DuncrestLevelBehaviour::OnSessionEnded(bool success) {
  constexpr float kTimeToWatchTheFall = 3.3f;
  CastleButtonBehaviour::Toggle(false);
  // Holds the completion back by 3.3 seconds, while `CompleteLevel` asks for it at once.
  Complete(success, false, kTimeToWatchTheFall);
}

}  // namespace app_shell
