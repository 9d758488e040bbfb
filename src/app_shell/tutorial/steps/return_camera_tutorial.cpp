#include "app_shell/tutorial/steps/return_camera_tutorial.h"

#include "battle/camera/in_game_camera.h"

namespace app_shell {

Routine ReturnCameraTutorial::Execute() {
  // The hint before ends as its gesture begins.
  constexpr float kTimeToTry = 3;
  co_await RealSeconds(kTimeToTry);
  battle::InGameCamera::Lock();
  co_await GlideAndTurnCamera(_cameraPosition);
  ToggleCollector(true);
}

}  // namespace app_shell
