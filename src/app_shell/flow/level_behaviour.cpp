/*
 * Announces a level's start and its end through two events that levels share. Initialize raises
 * the first, sets the sky and then calls back; Complete clears the popups, then asks the host for
 * a restart or raises the second after the delay.
 */
#include "app_shell/flow/level_behaviour.h"

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "battle/feedback/confetti_behaviour.h"
#include "engine/core/class_state.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

struct State {
  Event<> started;
  Event<bool> completed;
};

}  // namespace

Event<>& LevelBehaviour::Started() { return ClassState<State>().started; }

Event<bool>& LevelBehaviour::Completed() { return ClassState<State>().completed; }

void LevelBehaviour::Initialize(Action onInitialized) {
  Started().Invoke();
  Sky::SetCurrent(_skybox);
  onInitialized();
}

void LevelBehaviour::Complete(bool isSuccess, bool instantRestart, float delayTime) {
  if (isSuccess) battle::ConfettiBehaviour::Launch();
  Nav::Popup()->EmptyQueue();
  Nav::Popup()->Close();
  // The return keeps the delayed event below from being scheduled, and delayTime goes unused.
  if (instantRestart) return InGameController::Instance()->RestartLevel();
  foundation::CoroutineController::DoAfterGivenTime(delayTime, {this, [isSuccess] { Completed().Invoke(isSuccess); }});
}

}  // namespace app_shell
