/*
 * Spawns a crate and waits for a flag that its reward event sets, while a second routine keeps
 * pointing at it. The player's pushers are removed beforehand, and automatic spawning is switched
 * on.
 */
#include "app_shell/tutorial/steps/loot_box_tutorial.h"

#include "battle/loot/loot_box_behaviour.h"
#include "battle/loot/lootbox_controller.h"
#include "battle/sides/unit_spawn_controller.h"

namespace app_shell {

Routine LootBoxTutorial::Execute() {
  ToggleCollector(false);
  co_await RealSeconds(2);
  co_await GlideCamera(_fields.camPosition->Position(), 1);
  ShowInfo("Boxes give amazing rewards");
  Player().RemovePushers();
  Spawner().ToggleAutoSpawnRoutines(true);
  const auto loot =
      battle::LootboxController::SpawnBox(Player().Id(), _fields.spawnPosition->Position(), _fields.reward);
  loot->KeepUntilOpened();
  // Bound to the step's lifetime, because the handler writes to a member.
  loot->OnRewardActivated().Add(Running(), [this] { _isOpened = true; });
  RunAside(PointAtCrate());
  co_await Until([this] { return _isOpened; });
}

Routine LootBoxTutorial::PointAtCrate() {
  constexpr float kHintHeight = -100;
  // Any press ends the hint, also one that misses the crate.
  for (;;) {
    co_await RealSeconds(1);
    co_await ShowHint(
        {.type = TutorialType::Tap, .caption = "Tap on box for reward", .yPos = kHintHeight, .aim = [this] {
           // Projected anew in each frame, so the hand stays on the spot if the camera moves.
           return ScreenPointOf(_fields.spawnPosition->Position() + kUp);
         }});
  }
}

}  // namespace app_shell
