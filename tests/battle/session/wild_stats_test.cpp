#include <cmath>

#include "battle/battle_test.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::InGameUpgradeManager;
using game_data::StatHelper;
using game_data::UnitTypes;
using game_data::ValueModifierType;

/// The service may send any finite numbers. The parameter multiplies the stats twice, as a table's modifiers could.
class WildStatsTest : public BattleTest, public testing::WithParamInterface<float> {
 protected:
  /// Leaves the units their health and their lifetime, so that they live to use the rest, and the rings their size.
  static void Distort(int sideId) {
    for (const game_data::UpgradeDatum& datum : InGameUpgradeManager::Definitions()) {
      if (datum.key.ends_with("Health") || datum.key.ends_with("LifeTime") || datum.key == "CastleExpand") continue;
      for (const float factor : {GetParam(), std::abs(GetParam())}) {
        StatHelper::GetStat(sideId, datum.key)->SetIngameBaseStat({factor, ValueModifierType::Multiply});
      }
    }
  }

  static void ExpectFinitePoses(const SceneObject& object) {
    const Transform& pose = object.Local();
    EXPECT_TRUE(std::isfinite(glm::length(pose.position) + glm::length(pose.rotation))) << object.Name();
    for (const SceneObject* child : object.Children()) ExpectFinitePoses(*child);
  }
};

TEST_P(WildStatsTest, ABattleRunsOnWithEverythingInItsPlace) {
  InGameUpgradeManager::InitializationComplete().Add(_shell, [] {
    for (const int id : {kPlayerId, 1}) Distort(id);
  });
  LoadLevel(kDuel, content::AddUsualPlayer);
  StartEmptyBattle();
  // The walls meet halfway, with pushers and an archer behind each, and pushers at both castles.
  for (const auto& [id, front] : {std::pair(kPlayerId, North), std::pair(1, South)}) {
    CastleBehaviour& castle = *Side(id).Castle();
    Wall(id, front).SetSize(std::abs(Wall(id, front).Center().z) - 0.4f);
    PlacePushers(id, front, 2);
    SpawnUnits(id, 1, Wall(id, front).Center() - V3(front) * 3.0f, UnitTypes::Archer);
    for (const auto& unit : SpawnUnits(id, 2, castle.Object().Position() + kRight * 5.0f)) {
      ASSERT_TRUE(castle.AddPusher(*unit.As<PusherBehaviour>(), unit->Position()));
    }
  }
  RunSeconds(5);
  ExpectFinitePoses(*_shell->level);
  for (const int id : {kPlayerId, 1}) {
    EXPECT_TRUE(std::isfinite(StatHelper::GetCurrency(id))) << id;
    EXPECT_TRUE(std::isfinite(Side(id).TotalPower())) << id;
  }
  EXPECT_EQ(Wall(kPlayerId, North).Motion(), -Wall(1, South).Motion());
}

INSTANTIATE_TEST_SUITE_P(, WildStatsTest, testing::Values(0.0f, 1e-10f, 1e30f, -1.0f, -1e30f));

}  // namespace
}  // namespace battle
