/*
 * Teaches one gesture after another, each with an awaited hint, so the next starts only once the
 * last hint has ended and three seconds for trying have passed.
 */
#include "app_shell/tutorial/steps/camera_tutorial.h"

#include "battle/camera/in_game_camera.h"

namespace app_shell {

void CameraTutorial::Dispose() {
  BaseTutorial::Dispose();
  // Execute does not reset the hands after the twist, so this does, as it does for a step cut
  // short.
  _gestureHands->Reset();
}

Routine CameraTutorial::Execute() {
  constexpr float kTimeToTry = 3;
  ToggleCollector(false);
  battle::InGameCamera::UnLock();
  battle::InGameCamera::Enable();
  co_await ShowHint({.type = TutorialType::Drag, .caption = "Drag to move camera"});
  co_await RealSeconds(kTimeToTry);
  _gestureHands->ShowPinch();
  co_await ShowHint({.type = TutorialType::Zoom, .caption = "Pinch to zoom in and out"});
  _gestureHands->Reset();
  co_await RealSeconds(kTimeToTry);
  _gestureHands->ShowTwist();
  co_await ShowHint({.type = TutorialType::Rotate, .caption = "Pinch and move to rotate"});
}

}  // namespace app_shell
