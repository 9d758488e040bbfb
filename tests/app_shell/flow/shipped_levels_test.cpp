#include "app_shell/game_test.h"
#include "battle/territory/castle_wall_controller.h"
#include "content/levels/level_data.h"
#include "content/levels/level_templates.h"
#include "engine/storage/preferences.h"
#include "game_data/facade/stat_helper.h"

namespace app_shell {
namespace {

using ShippedLevelsTest = GameTest;

TEST_F(ShippedLevelsTest, EveryLevelHasRoomForTheLargestRingsOnSale) {
  constexpr int kEveryUpgrade = 70;
  for (int level = 1, count = 1; level <= count; ++level) {
    SCOPED_TRACE(level);
    Preferences::Set("PlayerOutOfGameUpgradeLevel", kEveryUpgrade);
    StartAtMenu(level);
    count = static_cast<int>(content::LevelList().size());
    ASSERT_EQ(std::ssize(game_data::StatHelper::GetOutStats()), kEveryUpgrade);
    StartBattle();
    RunSeconds(0.5);
    for (const Ref<battle::ActorController>& side : battle::SessionController::Actors()) {
      for (const Ref<battle::CityWall>& wall : side->WallController()->Walls()) {
        EXPECT_NEAR(wall->Length() / 2, content::kLargestRingHalfExtent, 0.01f);
        EXPECT_TRUE(wall->IsInMap());
        EXPECT_FALSE(wall->InCombat());
      }
    }
    Restart();
  }
}

}  // namespace
}  // namespace app_shell
