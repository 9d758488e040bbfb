#include <vector>

#include "battle/battle_test.h"
#include "battle/camera/camera_controller.h"
#include "battle/session/scoreboard.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/game_config.h"
#include "game_data/upgrades/upgrade_tables.h"
#include "support/pictures.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::StatHelper;
using game_data::UnitTypes;
using SessionTest = BattleTest;

float Z(const Component& component) { return component.Object().Position().z; }

TEST_F(SessionTest, AFingerSweepsUnitsToAWallAndPushesItIntoTheEnemysCastle) {
  StartEmptyBattle();
  const auto giants = SpawnUnits(kPlayerId, 5, {0, 0, -21.5f}, UnitTypes::Giant);
  PlacePushers(1, South, 2);
  RunSeconds(1);
  CityWall& wall = Wall(kPlayerId, North);
  const CityWall& enemyWall = Wall(1, South);

  Sweep(giants);
  DropAt(wall.Center() - kForward * 1.5f);
  ASSERT_EQ(wall.Pushers().size(), 5U);
  const float power = wall.PusherPower();
  float from = Z(wall);
  RunSeconds(2);
  EXPECT_NEAR(Z(wall) - from, 2 * std::min(power / 18, 6.0f) / 10, 0.02f);

  ASSERT_TRUE(RunUntil([&] { return wall.InCombat() && enemyWall.InCombat(); }, 40));
  RunSeconds(0.5);
  test_support::SavePicture("battle_fight");
  from = Z(enemyWall);
  RunSeconds(2);
  EXPECT_NEAR(Z(enemyWall) - from, 2 * std::min((power - enemyWall.PusherPower()) / 36, 6.0f) / 10, 0.02f);

  ASSERT_TRUE(RunUntil([&] { return _won.has_value(); }, 60));
  EXPECT_EQ(_won, true);
  EXPECT_TRUE(Side(1).Castle()->IsConquered());
  EXPECT_FALSE(wall.InCombat());
  RunSeconds(1.5);
  EXPECT_EQ(CameraController::CurrentCamera(), CameraController::GetCamera(CameraType::DestroyCamera));
}

TEST_F(SessionTest, TheWeakerPlayerIsPushedIntoTheirOwnCastleAndLoses) {
  StartEmptyBattle();
  const auto grunts = SpawnUnits(kPlayerId, 2, {0, 0, -21.5f});
  PlacePushers(1, South, 6, UnitTypes::Giant);
  RunSeconds(1);
  Sweep(grunts);
  DropAt(Wall(kPlayerId, North).Center() - kForward * 1.5f);

  ASSERT_TRUE(RunUntil([&] { return _won.has_value(); }, 90));
  EXPECT_EQ(_won, false);
  EXPECT_TRUE(Side(kPlayerId).Castle()->IsConquered());
  EXPECT_FALSE(Side(1).IsDefeated());
}

TEST_F(SessionTest, TheTimerDefeatsTheSmallestSideAndItsBonusIsPaidOnce) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  Wall(kPlayerId, South).SetSize(1);
  Wall(2, South).SetSize(2);
  const float timeout = game_data::GameConfig::DefeatTimeout();

  RunSeconds(timeout - 0.5);
  EXPECT_TRUE(_shell->showsDefeatTimer);
  EXPECT_NEAR(_shell->defeatTime, 0.5, 0.1);
  const float gold = StatHelper::GetCurrency(kPlayerId);
  ASSERT_TRUE(RunUntil([&] { return Side(1).IsDefeated(); }, 1));
  Side(1).Castle()->Conquer();
  const float bonus = StatHelper::GetStat(kPlayerId, game_data::UpgradeKeys::kGoldArea)->Value();
  EXPECT_NEAR(StatHelper::GetCurrency(kPlayerId) - gold, bonus, BaseIncome(0));
  EXPECT_EQ(_shell->defeatTime, timeout);
  EXPECT_FALSE(_won);

  RunSeconds(timeout + 0.5);
  EXPECT_EQ(_won, false) << "the player is the smaller of the two that are left";
  EXPECT_FALSE(_shell->showsDefeatTimer);
}

TEST_F(SessionTest, TheTutorialHasNoFadeAndNoTimer) {
  _shell->isTutorial = true;
  StartEmptyBattle();
  RunSeconds(2);
  EXPECT_FALSE(_shell->showsBattlePanel);
  EXPECT_FALSE(_shell->showsDefeatTimer);
  EXPECT_EQ(_shell->defeatTime, game_data::GameConfig::DefeatTimeout());
}

TEST_F(SessionTest, StartingAgainDuringABattleKeepsItsGoldAndUpgrades) {
  StartBattle();
  StatHelper::SetCurrency(kPlayerId, 77);
  const auto stat = StatHelper::GetStat(kPlayerId, "GruntPushPower");
  SessionController::StartSession();
  EXPECT_EQ(StatHelper::GetCurrency(kPlayerId), 77);
  EXPECT_TRUE(stat);
}

TEST_F(SessionTest, ABattleThatEndsDuringItsIntroductionNeverOpens) {
  int openings = 0;
  SessionController::SessionStarted().Add(_shell, [&] { ++openings; });
  for (const double seconds : {0.0, 0.15, 1.0, 2.25}) {
    LoadLevel();
    SessionController::StartSession();
    RunSeconds(seconds);
    SessionController::EndSession(false);
    RunSeconds(3);
    EXPECT_EQ(openings, 0) << seconds;
    EXPECT_FALSE(_shell->showsDefeatTimer);
    UnloadLevel();
  }
}

TEST_F(SessionTest, AThirdWallJoinsTheOtherSideOfAFightAndAReusedFightStartsAtRest) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  CityWall& north = Wall(kPlayerId, North);
  CityWall& south = Wall(1, South);
  CityWall& third = Wall(2, South);
  PlacePushers(kPlayerId, North, 6);
  PlacePushers(2, South, 1);

  CombatBehaviour fight;
  fight.Initialize(north, south);
  fight.AddToEnemySide(north, third);
  fight.TakeTurn();
  fight.OnUpdate();
  EXPECT_THAT(fight.Defenders(), testing::ElementsAre(&south, &third));
  EXPECT_FLOAT_EQ(north.Motion(), (north.PusherPower() - third.PusherPower()) / 54 / 10);
  EXPECT_FLOAT_EQ(third.Motion(), -north.Motion());

  fight.Dispose();
  fight.Initialize(north, south);
  fight.OnUpdate();
  EXPECT_EQ(north.Motion(), 0);
}

}  // namespace
}  // namespace battle
