/*
 * Lifts the limit on wall speed, which EnemyLookTutorial sets to zero, and strengthens the wall
 * once the camera is settled. Execute never finishes, so the completion action is not called.
 */
#include "app_shell/tutorial/steps/combat_tutorial.h"

#include <limits>

#include "battle/camera/in_game_camera.h"
#include "game_data/game_config.h"

namespace app_shell {

Routine CombatTutorial::Execute() {
  game_data::GameConfig::SetMaxWallSpeed(std::numeric_limits<float>::max());
  co_await RealSeconds(1);
  if (_fields.staticCamera) {
    co_await GlideCamera(_fields.finalCameraPosition->Position());
  } else {
    battle::InGameCamera::UnLock();
    battle::InGameCamera::Enable();
  }
  co_await RealSeconds(2);
  Strengthen(_fields.cityWall, _fields.pusherToAdd, _fields.addingPusherCount);
  co_await ForEver();
}

}  // namespace app_shell
