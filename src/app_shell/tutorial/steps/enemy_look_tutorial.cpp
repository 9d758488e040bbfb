/*
 * Sets the opponent pushing while the camera is on its castle, then returns and lets the player's
 * side spawn.
 */
#include "app_shell/tutorial/steps/enemy_look_tutorial.h"

#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "game_data/game_config.h"

namespace app_shell {

Routine EnemyLookTutorial::Execute() {
  const Vec3 initialPosition = Camera().Position();
  co_await GlideCamera(_enemyCameraPosition->Position());
  TutorialLevel().TutorialActor().StartPushing(false);
  co_await RealSeconds(2);
  co_await GlideCamera(initialPosition);
  // The limit outlasts this step, and walls stand still until another step raises it, as
  // CombatTutorial does.
  game_data::GameConfig::SetMaxWallSpeed(0);
  SetKingSpeech("Conquer their castle");
  Spawner().ToggleUpgradePanelActivity(true);
  Spawner().ToggleAutoSpawnRoutines(true);
  co_await RealSeconds(2);
  ShowInfo("Send more units to win");
}

}  // namespace app_shell
