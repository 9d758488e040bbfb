/*
 * Reads the start position before the first flight, because the way back needs it after the camera
 * has moved.
 */
#include "app_shell/tutorial/steps/area_show_tutorial.h"

namespace app_shell {

Routine AreaShowTutorial::Execute() {
  const Vec3 initialCamPosition = Camera().Position();
  co_await GlideCamera(_areaCamTransform->Position());
  ShowInfo("Areas give many rewards");
  co_await RealSeconds(1);
  co_await GlideCamera(initialCamPosition);
}

}  // namespace app_shell
