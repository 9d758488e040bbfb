/*
 * Checks how battles, shops and rewards read and change stored player values and each side's gold,
 * areas and stats. StatHelperTest starts a battle of two sides, where side 0 is the player and
 * side 1 an opponent, with known prices in the stats table. Calls go through StatHelper, a shop or
 * a reward, and their effects are read from the battle record, the stored preferences and the log.
 * Gold lives in the battle record, so tests set it there directly, while diamonds are a stored
 * player value.
 */
#include <limits>
#include <set>

#include "engine/storage/preferences.h"
#include "game_data/facade/actor_unit_stats.h"
#include "game_data_test.h"

namespace game_data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlayerDataTest = GameDataTest;

TEST_F(PlayerDataTest, AFirstStartStoresEveryDefault) {
  for (const auto& [key, value] : {std::pair{"PlayerLevel", 1},
                                   {"FirstLevelCompleted", 0},
                                   {"Vibration", 1},
                                   {"HapticEnabled", 1},
                                   {"SoundEnabled", 1},
                                   {"LeaderboardLeagueTypeIndex", -1},
                                   {"LeaderboardPosition", 1},
                                   {"CurrentPlayerCount", 1},
                                   {"PlayerOutOfGameUpgradeLevel", 0},
                                   {"PlayerOutOfGameCurrency", 0},
                                   {"TutorialPlayed", 0}}) {
    EXPECT_EQ(Preferences::Find<int>(key), value) << key;
  }
  EXPECT_EQ(Preferences::Find<float>("CurrencyAmount"), 0);
  for (const char* key :
       {"UpgradeLevelDataList", "PlayerInGameUpgrades", "AIInGameUpgrades", "AICurrencyAmount", "PlayerAreaData"}) {
    // Lists are stored as empty lists on the first start and are not left out.
    EXPECT_EQ(Preferences::Get<std::string>(key), R"({"_list":[]})") << key;
  }
  EXPECT_EQ(PlayerData::FixedPlayerLevel(), 0);
}

TEST_F(PlayerDataTest, ABattleStartsWithoutGoldOrAreasAndLiveCountsAreNeverStored) {
  // The first battle leaves gold with both sides and an area with the player, so that the second
  // has something to clear.
  PlayerData::StartNewGame(4);
  PlayerData::SetCurrencyAmount(40);
  PlayerData::AICurrencyAmount().Set(0, 40);
  StatHelper::AddArea(0, AreaType::Train, 1);

  PlayerData::StartNewGame(2);
  StatHelper::AddArea(1, AreaType::Stone, 2);
  foundation::PlayerStats::SaveDirtyStats();

  EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
  // The list holds opponents only, so two sides leave one entry, and index 0 stands for side 1.
  EXPECT_THAT(std::vector(PlayerData::AICurrencyAmount().begin(), PlayerData::AICurrencyAmount().end()),
              ElementsAre(0));
  EXPECT_EQ(StatHelper::GetAreaCount(0, AreaType::Train), 0);
  EXPECT_EQ(StatHelper::GetAreaCount(1, AreaType::Stone), 2);
  // The stored text has an entry for each side and area type, but its counts stay 0 although side
  // 1 holds two stone areas at this moment.
  const std::string areas = R"([{"AreaType":0,"Count":0},{"AreaType":1,"Count":0},{"AreaType":2,"Count":0}])";
  EXPECT_EQ(Preferences::Get<std::string>("PlayerAreaData"), R"({"_list":[{"ControllerID":0,"AreaData":)" + areas +
                                                                 R"(},{"ControllerID":1,"AreaData":)" + areas + "}]}");
}

/// Giants cost 50 and archers 30, and an upgrade of the archers 100, then 120.
class StatHelperTest : public GameDataTest {
 protected:
  StatHelperTest() {
    InGameRoot stats = PlainStats();
    // The prices are changed before AddManagers, which passes the table on as text, so a later
    // change to it would have no effect.
    Row(stats, "GiantCost").baseStat = 50;
    Row(stats, "ArcherCost").baseStat = 30;
    Row(stats, "ArcherUpgradeCost") = {"ArcherUpgradeCost", 3, 100, {{20, ValueModifierType::Sum}}};
    AddManagers(stats);
    StartBattle();
  }
};

TEST_F(StatHelperTest, AKindsStatsComeInItsOrderWithTheMissingOnesMarked) {
  using enum UnitStatType;
  // The kind has a good key, a key that no stat has, an entry without a key and a second cost. The
  // unknown key reads as -1, the entry without a key is left out, and the first cost wins, giving
  // 50 and not 30.
  const UnitData kind{
      .name = "Odd", .stats = {{Cost, "GiantCost", true}, {Health, "Unknown", true}, {LifeTime}, {Cost, "ArcherCost"}}};

  const UnitStatValues values = StatHelper::GetStats(1, kind);
  EXPECT_THAT(std::vector(values.begin(), values.end()), ElementsAre(std::pair(Cost, 50), std::pair(Health, -1)));
  EXPECT_EQ(StatHelper::GetStat(1, kind, Cost)->Value(), 50);
  EXPECT_FALSE(StatHelper::GetStat(1, kind, PushPower));
  EXPECT_EQ(StatHelper::GetUnitStats(1, kind).size(), 2U);

  const UnitStatsForUI shown = StatHelper::GetStatsForUI(kind);
  EXPECT_EQ(shown[Cost].stat, StatHelper::GetStat(0, "GiantCost"));
  EXPECT_TRUE(shown[Cost].showInUI);
  // Health asks to be shown, but no stat stands behind its key, so the flag is dropped as well.
  EXPECT_FALSE(shown[Health].stat || shown[Health].showInUI);
}

TEST_F(StatHelperTest, AreaCountsStopAtZero) {
  StatHelper::AddArea(1, AreaType::Gold, 1);
  StatHelper::AddArea(1, AreaType::Gold, -3);
  // Taking 3 from 1 leaves 0, so this addition gives 1. A count that had gone down to -2 would now
  // be -1.
  StatHelper::AddArea(1, AreaType::Gold, 1);
  StatHelper::SetArea(1, AreaType::Stone, -5);

  EXPECT_EQ(StatHelper::GetAreaCount(1, AreaType::Gold), 1);
  EXPECT_EQ(StatHelper::GetAreaCount(1, AreaType::Stone), 0);
  EXPECT_EQ(StatHelper::GetAreaCount(0, AreaType::Gold), 0);
}

TEST_F(StatHelperTest, ASideOutsideTheBattleIsLoggedReadsZeroAndWritesNothing) {
  // These are the nearest numbers outside a battle of sides 0 and 1.
  for (const int side : {-1, 2}) {
    StatHelper::SetCurrency(side, 5);
    StatHelper::AddCurrency(side, 5);
    StatHelper::SetArea(side, AreaType::Gold, 5);
    StatHelper::AddArea(side, AreaType::Gold, 5);
    CurrencyReward(CurrencyType::Gold, {5, 5}).Activate(side, {});
    UnitReward({{DataAssets::Unit("Giant"), {1, 1}}}).Activate(side, {});

    EXPECT_EQ(StatHelper::GetCurrency(side), 0);
    EXPECT_EQ(StatHelper::GetAreaCount(side, AreaType::Gold), 0);
    // Four direct writes, two rewards and the two reads above make eight messages, one for each
    // call.
    EXPECT_EQ(CountLogged(fmt::format("Side {} is not in the battle.", side)), 8);
  }
  EXPECT_THAT(_battle.gold, ElementsAre(0, 0));
  EXPECT_THAT(_battle.texts, IsEmpty());
}

TEST_F(StatHelperTest, DiamondsStopAtTheLargestNumber) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Adding 10 here would overflow an int, which is undefined behaviour in C++, so the sum has to
  // be limited before it is stored.
  StatHelper::SetOutGameCurrency(kMost - 1);
  StatHelper::AddOutGameCurrency(10);
  EXPECT_EQ(StatHelper::GetOutGameCurrency(), kMost);
}

TEST_F(StatHelperTest, APermanentUpgradeAndItsPaymentSurviveACrashTogether) {
  StatHelper::SetOutGameCurrency(25);
  // Storing the 25 first keeps that write out of the count of saves taken below.
  foundation::PlayerStats::SaveDirtyStats();
  RunFrames();
  const int savesBefore = _host.preferences.saveCount;

  StatHelper::AddOutGameCurrency(-10);
  StatHelper::OutUpgradeLevelUp();
  RunFrames();
  // A single save for both changes is what ties them together: a crash can lose the payment and
  // the level, but not just one of them.
  EXPECT_EQ(_host.preferences.saveCount, savesBefore + 1);
  KillAndRestart();
  Boot();

  EXPECT_EQ(StatHelper::GetOutGameCurrency(), 15);
  EXPECT_EQ(PlayerData::PlayerOutOfGameUpgradeLevel(), 1);
}

TEST_F(StatHelperTest, OpponentsShopOnlyFromASecondAfterEachBattlesStart) {
  for (int battle = 0; battle < 2; ++battle) {
    // The battle service refers to this same record, so assigning to it also clears the spawned
    // units that the service will add to. The second pass shows that the waiting time begins anew
    // with each battle.
    _battle = {};
    StartBattle();
    _battle.gold[1] = 1000;
    RunSeconds(0.9);
    StatHelper::UpgradeRandomUnit(1);
    StatHelper::PurchaseRandomUnit(1);
    EXPECT_EQ(_battle.gold[1], 1000);

    // Together with the 0.9 seconds above this makes 2.1 seconds, well past the waiting time.
    RunSeconds(1.2);
    StatHelper::UpgradeRandomUnit(1);
    EXPECT_LT(_battle.gold[1], 1000);
    StatHelper::PurchaseRandomUnit(1);
    EXPECT_EQ(_battle.spawned.size(), 1U);
  }
}

TEST_F(StatHelperTest, AnUpgradeCostsItsPriceFromBeforeAndNothingWhenNoStatCanRise) {
  ActorUnitStats shop(1);
  const struct {
    float gold;
    float left;
    int level;
  } steps[] = {{99, 99, 1}, {100, 0, 2}, {119, 119, 2}, {500, 380, 3}, {500, 500, 3}};
  // 99 is short of the price of 100. 100 is spent in full and raises the price to 120, so 119 is
  // too little and 500 leaves 380. At level 3 the stats are at their top and the last 500 stays
  // whole.
  for (const auto& [gold, left, level] : steps) {
    _battle.gold[1] = gold;
    shop.Upgrade(UnitTypes::Archer);
    EXPECT_EQ(_battle.gold[1], left);
    EXPECT_EQ(StatHelper::GetStat(1, "ArcherAttackPower")->Level(), level);
  }
  EXPECT_EQ(CountLogged("Archer upgraded for Side1 --- remaining currency: "), 2);
  EXPECT_EQ(StatHelper::GetStat(1, "GiantHealth")->Level(), 1);

  EXPECT_FALSE(shop.CanBeUpgraded(UnitTypes::Archer));
  // The choice is random, so one draw could miss the archer by luck.
  for (int draw = 0; draw < 20; ++draw) EXPECT_NE(shop.GetRandomUpgradableType(), UnitTypes::Archer);
}

TEST_F(StatHelperTest, APurchaseIsPaidOnlyWhenAUnitAppears) {
  ActorUnitStats shop(1);
  _battle.gold[1] = 50;
  _battle.canSpawn = false;
  shop.Purchase(UnitTypes::Giant);
  EXPECT_EQ(_battle.gold[1], 50);

  // With 50 gold the pusher brings no unit and costs nothing, the giant takes all 50, and the
  // archer at 30 can no longer be paid.
  _battle.canSpawn = true;
  shop.Purchase(UnitTypes::Pusher);
  shop.Purchase(UnitTypes::Giant);
  shop.Purchase(UnitTypes::Archer);
  EXPECT_THAT(_battle.spawned, ElementsAre("Giant for 1"));
  EXPECT_EQ(CountLogged("purchased"), 1);
  EXPECT_EQ(CountLogged("Giant purchased for Side1 --- remaining currency: 0"), 1);
}

TEST_F(StatHelperTest, ARandomPurchaseNeedsTwoKindsThatCostLessThanTheGold) {
  ActorUnitStats shop(1);
  // Gold is filled up before each attempt, so an earlier purchase does not limit a later one. The
  // set then shows which kinds came up, however often.
  const auto bought = [&](float gold) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      _battle.gold[1] = gold;
      shop.PurchaseRandom();
    }
    return std::set(_battle.spawned.begin(), _battle.spawned.end());
  };
  // At 50 only the archer costs less than the gold, since the giant's price equals it, and one
  // kind is not enough. One more gold brings in the giant.
  EXPECT_THAT(bought(50), IsEmpty());
  EXPECT_THAT(bought(51), ElementsAre("Archer for 1", "Giant for 1"));
}

using RewardTest = StatHelperTest;

TEST_F(RewardTest, GoldGoesToAnySideAndDiamondsOnlyToThePlayer) {
  // Equal bounds fix the amount at 3, which makes the random reward predictable.
  const CurrencyReward diamonds(CurrencyType::Diamond, {3, 3});
  diamonds.Activate(1, {0, 2, 0});
  diamonds.Activate(0, {0, 2, 0});
  CurrencyReward(CurrencyType::Gold, {7, 7}).Activate(1, {0, 2, 0});

  EXPECT_EQ(StatHelper::GetOutGameCurrency(), 3);
  EXPECT_THAT(_battle.gold, ElementsAre(0, 7));
  EXPECT_THAT(_battle.texts, ElementsAre("3 Diamond at 3", "7 Gold at 3"));
}

TEST_F(RewardTest, UnitsAppearAtTheBoxUnderOneTextForEachKindThatCame) {
  // The upper bound is left out of a range, so 0 to 1 gives no giant and 2 to 3 gives two grunts,
  // while equal bounds give that number.
  const UnitReward reward(
      {{DataAssets::Unit("Giant"), {0, 1}}, {DataAssets::Unit("Grunt"), {2, 3}}, {DataAssets::Unit("Archer"), {1, 1}}});
  reward.Activate(1, {0, 2, 0});

  // The giant that did not come gets no text and no gap: the grunts' text is at height 6 and the
  // archer's 1 above it.
  EXPECT_THAT(_battle.texts, ElementsAre("+2 Grunt at 6", "+1 Archer at 7"));
  EXPECT_THAT(_battle.spawned, ElementsAre("Grunt for 1 at 2", "Grunt for 1 at 2", "Archer for 1 at 2"));
}

}  // namespace
}  // namespace game_data
