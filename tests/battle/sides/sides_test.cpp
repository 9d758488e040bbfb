/*
 * Checks what belongs to one side of a battle: which pushable a drop finds, its income, its
 * spawning, the strength of its units and the popup of the player's castle. Stats are changed
 * through a handler that runs when the upgrades have been initialised, so SetStat has to be called
 * before the battle is started or its level loaded. After that the tests run time and compare
 * gold, unit counts and log messages.
 */
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/feedback/floating_text_behaviour.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/scene/scene.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::AreaType;
using game_data::StatHelper;
using game_data::UnitTypes;

class SidesTest : public BattleTest {
 protected:
  /// Gives the stat that value on every side of the next battle.
  void SetStat(std::string key, float value) {
    // The key and the value are copied into the handler, because it runs after SetStat has
    // returned.
    game_data::InGameUpgradeManager::InitializationComplete().Add(_shell, [key, value] {
      for (const Ref<ActorController>& side : SessionController::Actors()) {
        const auto stat = StatHelper::GetStat(side->Id(), key);
        // The modifier is added to the stat, so it carries the difference: a stat that reads 5 and
        // shall be 2 gets -3.
        stat->SetIngameBaseStat({.value = value - stat->Value()});
      }
    });
  }
};

TEST_F(SidesTest, ADropPushesTheNearestThingInReach) {
  StartEmptyBattle();
  // Draws the south wall in by 1. The last case relies on it: 4.5 south of the castle finds
  // nothing, while 4.5 north finds the castle.
  Wall(1, South).SetSize(-1);
  const Ref<IPushable> castle = Side(1).Castle();
  const Ref<IPushable> north = Wall(1, North);
  const struct {
    Vec3 fromCastle;
    Ref<IPushable> pushed;
  } cases[] = {
      {{0, 0, 3}, {}},       {{0, 0, 4}, castle}, {{0, 0, 4.5f}, castle}, {{0, 0, 5.5f}, {}},
      {{0, 0, 6.5f}, north}, {{30, 0, 8}, north}, {{0, 0, -4.5f}, {}},
  };
  // Going north, the castle answers at 4 and 4.5, nothing does at 5.5, and the wall does from 6.5.
  // The case at x = 30 shows that the wall is also found far off to the side.
  for (const auto& [fromCastle, pushed] : cases) {
    const Vec3 point = Side(1).Object().Position() + fromCastle;
    EXPECT_EQ(Side(1).GetNearestPushable(point), pushed) << fromCastle.x << ", " << fromCastle.z;
  }
}

TEST_F(SidesTest, EverySideEarnsItsBaseAndItsQuarriesUntilTheEnd) {
  game_data::PlayerData::SetPlayerOutOfGameUpgradeLevel(7);
  SetStat("StoneArea", 2);
  StartEmptyBattle();
  StatHelper::SetArea(1, AreaType::Stone, 3);
  RunSeconds(2.5);
  EXPECT_EQ(StatHelper::GetCurrency(kPlayerId), 3);
  // Three quarries at 2 gold add 6 to a payment. Two such payments bring 12 on top of the base of
  // 3 that the player has as well.
  EXPECT_EQ(StatHelper::GetCurrency(1), 15);
  EXPECT_TRUE(Scene::Find<FloatingTextBehaviour>());

  SessionController::EndSession(true);
  RunSeconds(2);
  EXPECT_EQ(StatHelper::GetCurrency(1), 15);
}

TEST_F(SidesTest, GoldThatIsNotPaidIsNotShown) {
  SetStat("StoneArea", 0);
  StartEmptyBattle();
  RunSeconds(1.5);
  EXPECT_EQ(StatHelper::GetCurrency(kPlayerId), 0);
  // The counterpart of the text that the test above finds once gold has been paid.
  EXPECT_FALSE(Scene::Find<FloatingTextBehaviour>());
}

TEST_F(SidesTest, UnitsComeAtTheStartAndAtTheirRateUntilTheirSideFalls) {
  SetStat("StartGrunt", 2.5f);
  // The stat is a period in seconds, despite its name: a larger value means fewer units.
  SetStat("GruntSpawnRate", 3);
  LoadLevel(kThreeSides);
  StartBattle();
  // A start count of 2.5 is rounded up to 3.
  EXPECT_EQ(Side(1).OwnedUnits().size(), 3U);
  RunSeconds(3.1);
  Side(1).Defeat();
  RunSeconds(3);
  // 3 at the start and one each after 3 and 6 of the 6.1 seconds. Side 1 fell after 3.1 seconds,
  // so it has 4 at most.
  EXPECT_EQ(Side(kPlayerId).OwnedUnits().size(), 5U);
  EXPECT_LE(Side(1).OwnedUnits().size(), 4U);
}

TEST_F(SidesTest, ASpawnPeriodOfZeroIsRefused) {
  SetStat("StartGrunt", 0);
  SetStat("GruntSpawnRate", 0);
  StartBattle();
  RunSeconds(1);
  EXPECT_TRUE(Side(kPlayerId).OwnedUnits().empty());
  // Two messages in a whole second show that the refusal is not repeated with each frame.
  EXPECT_EQ(CountLogged("spawn period must be above 0"), 2);
}

TEST_F(SidesTest, AHugeStartCountAndATinyPeriodFillASideAndNoMore) {
  // No int can hold 1e30 and converting it would be undefined, so the count has to be limited
  // while it is still a float.
  SetStat("StartGrunt", 1e30f);
  SetStat("GruntSpawnRate", 1e-4f);
  StartBattle();
  // Opens one place in a full side. Three frames are worth hundreds of periods of 1e-4 seconds,
  // yet no more than that place may be filled.
  Side(1).OwnedUnits().front()->HandleDeath(true);
  RunFrames(3);
  EXPECT_EQ(Side(1).OwnedUnits().size(), UnitSpawnController::kMostUnits);
  EXPECT_FALSE(Spawner(1).CanSpawn(UnitTypes::Giant));
}

TEST_F(SidesTest, ThePlayersCastleExpandSizesEveryRing) {
  // Set on the player alone, unlike SetStat, so the 22 by 22 of side 1 shows that its ring follows
  // the player's stat.
  game_data::InGameUpgradeManager::InitializationComplete().Add(
      _shell, [] { StatHelper::GetStat(kPlayerId, "CastleExpand")->SetIngameBaseStat({.value = 2}); });
  StartEmptyBattle();
  for (const int id : {kPlayerId, 1}) EXPECT_NEAR(Side(id).Size(), 22 * 22, 0.01f);
}

TEST_F(SidesTest, TrainingYardsStrengthenOnlyTheUnitsThatComeAfterwards) {
  SetStat("TrainArea", 10);
  StartEmptyBattle();
  const auto before = SpawnUnits(1, 1, {0, 0, 10}).front();
  StatHelper::SetArea(1, AreaType::Train, 2);
  const auto after = SpawnUnits(1, 1, {0, 0, 10}).front();
  // Two yards at 10 percent give a factor of 1.2. The older unit keeps its power, so the side's
  // total is 1 + 1.2 = 2.2 times that.
  EXPECT_FLOAT_EQ(after->Power(), before->Power() * 1.2f);
  EXPECT_FLOAT_EQ(Side(1).TotalPower(), before->Power() * 2.2f);
}

TEST_F(SidesTest, ABuyerCanLearnBeforehandWhetherAUnitWouldCome) {
  LoadLevel();
  UnitSpawnController& spawner = Spawner(kPlayerId);
  const auto tells = [&](bool comes) {
    // CanSpawn is asked first, because a successful Spawn changes what it is asked about. Where
    // true is expected, a giant really joins the field.
    return spawner.CanSpawn(UnitTypes::Giant) == comes && static_cast<bool>(spawner.Spawn(UnitTypes::Giant)) == comes;
  };
  EXPECT_TRUE(tells(false)) << "before the battle";
  StartBattle();
  EXPECT_TRUE(tells(true));

  spawner.ToggleAutoSpawnRoutines(false);
  EXPECT_TRUE(tells(false)) << "switched off";
  spawner.ToggleAutoSpawnRoutines(true);

  // Drawing one wall in takes the room at one spawn point, and the spawner moves on to another. It
  // refuses only when the other three walls are drawn in too.
  Wall(kPlayerId, South).SetSize(-3.5f);
  EXPECT_TRUE(tells(true)) << "at another point";
  for (const CardinalDirection side : {North, East, West}) Wall(kPlayerId, side).SetSize(-3.5f);
  EXPECT_TRUE(tells(false)) << "no point has room";

  EXPECT_FALSE(spawner.Spawn(game_data::UnitData{.name = "Dragon"}));
  EXPECT_EQ(CountLogged("no template"), 1);
}

TEST_F(SidesTest, ATapOnTheOwnCastleAsksForTheUnitPopup) {
  StartEmptyBattle();
  const Vec3 castle = Side(kPlayerId).Object().Position() + kUp * 3.0f;
  // 7 to the right of the castle misses it, so a tap beside it must not count.
  _finger.Tap(OnScreen(castle + kRight * 7.0f));
  EXPECT_EQ(_shell->unitPopups, 0);
  _finger.Tap(OnScreen(castle));
  EXPECT_EQ(_shell->unitPopups, 1);
  Spawner(kPlayerId).ToggleUpgradePanelActivity(false);
  _finger.Tap(OnScreen(castle));
  EXPECT_EQ(_shell->unitPopups, 1);
}

}  // namespace
}  // namespace battle
