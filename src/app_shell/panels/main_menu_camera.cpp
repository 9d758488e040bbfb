/*
 * Turns the camera's offset from the target by 5 degrees a second about the upward axis, so a full
 * circle takes 72 seconds.
 */
#include "app_shell/panels/main_menu_camera.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace app_shell {

void MainMenuCamera::Update() {
  constexpr float kDegreesPerSecond = 5;
  const Vec3 target = _fields.target->Position();
  Object().SetPosition(target + AngleAxis(kDegreesPerSecond * Time::Delta(), kUp) * (Object().Position() - target));
  Object().LookAt(target);
}

}  // namespace app_shell
