/*
 * Checks how a stat gets its value from levels, permanent upgrades and tables sent by the service.
 * UpgradeStat and ApplyFormula are tested with plain numbers, and the manager tests put small
 * tables through AddManagers and StartBattle. Tables are taken up by the managers, but a battle
 * builds its stats when it starts, so a change to tables or purchases shows only after the next
 * StartBattle. Tests that need several tables restart the engine for each, and Boot has to follow
 * before managers are added.
 */
#include <limits>

#include "game_data/game_config.h"
#include "game_data/upgrades/formula.h"
#include "game_data_test.h"
#include "support/remote_settings.h"

namespace game_data {
namespace {

using enum Difficulty;
using enum ValueModifierType;
using testing::ElementsAre;

using UpgradeStatTest = GameDataTest;

TEST_F(UpgradeStatTest, EachLevelAppliesEveryModifierOnceInOrder) {
  // Modifiers build on the value of the level before: 10 * 1.1 + 2 = 13, then 13 * 1.1 + 2 = 16.3.
  // In the other order the first step is (10 + 2) * 1.1 = 13.2. A modifier of unknown kind 2
  // leaves the value at 10, and a stat at its top level keeps its value.
  const struct {
    std::vector<ValueModifier> modifiers;
    int maxLevel;
    std::vector<float> values;
  } cases[] = {
      {{{1.1f, Multiply}, {2, Sum}}, 30, {10, 13, 16.3f}},
      {{{2, Sum}, {1.1f, Multiply}}, 30, {10, 13.2f}},
      {{FromJsonText<ValueModifier>(R"({"Value":5,"Modifier":2})").value_or(ValueModifier{1})}, 30, {10, 10}},
      {{{1, Sum}}, 1, {10, 10}},
      {{{1, Sum}}, 2, {10, 11, 11}},
  };
  for (const auto& [modifiers, maxLevel, values] : cases) {
    SCOPED_TRACE(testing::PrintToString(values));
    UpgradeStat stat({"Key", maxLevel, 10, modifiers}, 0);
    // A stat starts at level 1, so the value at index step belongs to level step + 1, unless the
    // top level comes first.
    for (int step = 1; step < std::ssize(values); ++step) {
      EXPECT_FLOAT_EQ(stat.GetNextLevelValue(), values[step]);
      // Asking for the next value must not raise the stat.
      EXPECT_FLOAT_EQ(stat.Value(), values[step - 1]);
      stat.LevelUp(false);
      EXPECT_FLOAT_EQ(stat.Value(), values[step]);
      EXPECT_EQ(stat.Level(), std::min(step + 1, maxLevel));
    }
  }
  // Raising with false stores nothing, even for the player's side 0.
  EXPECT_EQ(PlayerData::PlayerInGameUpgrades().Count(), 0);
}

TEST_F(UpgradeStatTest, SavingKeepsOneEntryForAKeyAndNoneForAnOpponent) {
  UpgradeStat first({"A", 5, 10, {{1, Sum}}}, 0);
  UpgradeStat second({"B", 5, 10}, 0);
  first.LevelUp(true);
  second.LevelUp(true);
  // This raises the base from 10 to 15, and two levels above the first add 1 each, which makes 17.
  first.SetIngameBaseStat({5, Sum});
  first.SetLevel(3);
  first.Clone(1)->LevelUp(true);

  EXPECT_EQ(first.Value(), 17);
  // Saving A again removes its old entry and adds the new one at the end, so A now comes after B.
  EXPECT_EQ(ToJsonText(PlayerData::PlayerInGameUpgrades()),
            R"({"_list":[{"UpgradeKey":"B","UpgradeLevel":2},{"UpgradeKey":"A","UpgradeLevel":3}]})");
  EXPECT_EQ(PlayerData::AIInGameUpgrades().Count(), 0);
}

using UpgradeManagerTest = GameDataTest;

TEST_F(UpgradeManagerTest, EverySideStartsEveryBattleWithFreshStatsOfItsOwn) {
  AddManagers();
  std::vector<int> sidesWhenReady;
  // The listener reads the area lists while the event is being sent, so the sizes 3 and 2 prove
  // that they are ready for the new battle by then.
  InGameUpgradeManager::InitializationComplete().Add(
      EngineLifetime(), [&] { sidesWhenReady.push_back(PlayerData::PlayerAreaDataList().Count()); });
  EXPECT_FALSE(InGameUpgradeManager::Initialized());

  StartBattle({Normal, Hard, Easy});
  const Ref<UpgradeStat> raised = StatHelper::GetStat(1, "GoldArea");
  raised->LevelUp(true);
  EXPECT_EQ(raised->Value(), 11);
  EXPECT_EQ(StatHelper::GetStat(0, "GoldArea")->Value(), 10);
  EXPECT_EQ(StatHelper::GetBaseStat("GoldArea")->Value(), 10);
  // An unknown side reads as -1 here, while an empty key gives an empty reference.
  EXPECT_EQ(InGameUpgradeManager::Instance()->GetStatWithId(5, "GoldArea"), -1);
  EXPECT_FALSE(StatHelper::GetStat(0, ""));

  StartBattle();
  // References to stats end with their battle, so code that keeps one has to test it or fetch it
  // again.
  EXPECT_FALSE(raised);
  EXPECT_EQ(StatHelper::GetStat(1, "GoldArea")->Level(), 1);
  EXPECT_THAT(sidesWhenReady, ElementsAre(3, 2));
  EXPECT_TRUE(InGameUpgradeManager::Initialized());
}

TEST_F(UpgradeManagerTest, ARestoredBattleHasItsSavedLevels) {
  AddManagers();
  StartBattle({Normal, Normal, Normal});
  // This gives saved levels a place for one opponent only. Side 2 has none, so its levels are not
  // stored and it returns with the base value of 10.
  PlayerData::AIInGameUpgrades().Add({});
  for (int side = 0; side < 3; ++side) {
    StatHelper::GetStat(side, "GoldArea")->SetLevel(3);
    StatHelper::GetStat(side, "StoneArea")->LevelUp(true);
  }

  const Ref<InGameUpgradeManager> manager = InGameUpgradeManager::Instance();
  // With false the battle is restored from the stored levels, and no list of sides is needed.
  // Level 3 gives 12 and level 2 gives 11.
  manager->InitializeStats(false, {});

  for (int side = 0; side < 3; ++side) {
    EXPECT_EQ(manager->GetStatWithId(side, "GoldArea"), side < 2 ? 12 : 10);
    EXPECT_EQ(manager->GetStatWithId(side, "StoneArea"), side < 2 ? 11 : 10);
  }
}

TEST_F(UpgradeManagerTest, CompletingAKindsKeysAddsTheMissingDefinitionsInOrder) {
  AddManagers();
  UnitData kind{.name = "abbot", .stats = {{.statType = UnitStatType::Health}}};
  kind.SetKeys(true);
  // The second call finds the definition in place and must not add it twice.
  kind.SetKeys(true);

  // The new definition goes to the front and not to the end, with a top level of 30 and a base of
  // 10.
  EXPECT_EQ(ToJsonText(InGameUpgradeManager::Definitions()[0]), ToJsonText(UpgradeDatum{"abbotHealth", 30, 10}));
  EXPECT_EQ(InGameUpgradeManager::Definitions().size(), PlainStats().upgrades.size() + 1);
}

TEST_F(UpgradeManagerTest, PurchasesFallOnTheUpgradesInTurnShiftedByDifficulty) {
  AddManagers();
  // Nine purchases on seven upgrades go once round and raise the first two again. Hard counts two
  // more, so 11 gives the first four a second level. Easy counts two fewer, so 7 gives each one
  // level, and it stops at 0 when nothing was bought.
  const struct {
    int purchases;
    Difficulty difficulty;
    std::vector<int> levels;
  } cases[] = {
      {9, Normal, {2, 2, 1, 1, 1, 1, 1}}, {9, Hard, {2, 2, 2, 2, 1, 1, 1}}, {9, Easy, {1, 1, 1, 1, 1, 1, 1}},
      {0, Normal, {0, 0, 0, 0, 0, 0, 0}}, {0, Hard, {1, 1, 0, 0, 0, 0, 0}}, {0, Easy, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [purchases, difficulty, levels] : cases) {
    SCOPED_TRACE(testing::PrintToString(levels));
    PlayerData::SetPlayerOutOfGameUpgradeLevel(purchases);
    StartBattle({Normal, difficulty});
    auto level = levels.begin();
    for (const OutOfGameUpgradeData& upgrade : PlainUpgrades().remoteData) {
      EXPECT_EQ(StatHelper::GetStat(1, upgrade.key)->Value(), 10 + 5 * *level++);
    }
  }
}

TEST(PermanentUpgradeTest, ALevelReplacesTheLowerOnes) {
  // Level 3 of the first upgrade adds 5 + 5 + 5 = 15 to 20. If the lower levels counted as well, 5
  // + 10 + 15 would lead to 50. The factor 1.1 grows to 1.2 at level 2, which turns 10 into 12.
  const struct {
    OutOfGameUpgradeData upgrade;
    int level;
    float base;
    float raised;
  } cases[] = {
      {{"A", 5, Sum, {{5, Sum}}}, 3, 20, 35},
      {{"A", 1.1f, Multiply, {{0.1f, Sum}}}, 2, 10, 12},
      {{"A", 5, Sum, {{5, Sum}}}, 1, 20, 25},
  };
  // Each case is copied, because ApplyModifier changes the base in place.
  for (auto [upgrade, level, base, raised] : cases) {
    upgrade.GetAsModifier(level).ApplyModifier(base);
    EXPECT_FLOAT_EQ(base, raised);
  }
}

TEST(FormulaTest, LeadsFromEachValueToTheNextAndKeepsItWhenThatFails) {
  // Multiplication binds first, so "+2*3" adds 6. The result 8 shows that 1234567.5 enters its
  // formula rounded to 1234568. A broken formula, a division by zero and a function call keep the
  // 10. "-4" goes from 10 to 6 to 2 and stops before it turns negative, and "*1e30" stops at 1e31
  // because the next value exceeds a float.
  const struct {
    float base;
    const char* formula;
    int times;
    float result;
  } cases[] = {
      {10, "*1.01+2", 0, 10},
      {10, "*1.01+2", 1, 12.1f},
      {10, "*1.01+2", 2, 14.221f},
      {10, "+2*3", 1, 16},
      {1234567.5f, "-1234560", 1, 8},
      {1e20f, "*2", 1, 2e20f},
      {10, "+1", 2'000, 2'010},
      {10, "*", 3, 10},
      {10, "/0", 3, 10},
      {10, "*sqrt(4)", 1, 10},
      {10, "-4", 5, 2},
      {10, "*1e30", std::numeric_limits<int>::max(), 1e31f},
  };
  for (const auto& [base, formula, times, result] : cases) {
    EXPECT_FLOAT_EQ(ApplyFormula(base, formula, times), result) << formula;
  }
}

TEST_F(UpgradeManagerTest, TheTrackDescribesEachPurchaseWhateverTheTablesLength) {
  for (const int count : {1, 3, 7, 9}) {
    SCOPED_TRACE(count);
    Restart();
    Boot();
    const OutOfGameRoot table = PlainUpgrades(count);
    AddManagers(PlainStats(), table);
    // The track is asked for twice, so that the rows below show whether a second call starts from
    // the first row again.
    StatHelper::GetOutStats();

    const std::vector<UIOutStatDO> rows = StatHelper::GetOutStats();
    ASSERT_EQ(std::ssize(rows), 10 * count);
    for (int row = 0; row < std::ssize(rows); ++row) {
      // With three upgrades, row 7 is the second upgrade in its third tier, so its value is 5 * 3
      // = 15.
      EXPECT_EQ(rows[row].key, table.remoteData[row % count].key);
      EXPECT_EQ(rows[row].value, 5 * (row / count + 1));
      EXPECT_EQ(rows[row].cost, RoundToInt(StatHelper::GetOutUpgradeCost(row)));
    }
  }
}

TEST_F(UpgradeManagerTest, CostsRoundHalvesToEvenAndSaturate) {
  // The exact cost is carried on and only the shown one is rounded: 16.363 leads to 18.527, shown
  // as 19, while going on from 16 would show 18. Halves go to the even neighbour, so 2.5 shows 2
  // and both 3.5 and 4.5 show 4. Ten million times a million exceeds an int and shows the largest
  // one.
  const struct {
    CostData cost;
    std::vector<int> shown;
  } cases[] = {
      {{10, "*1.01+2"}, {10, 12, 14, 16, 19}},
      {{2.5f, "+1"}, {2, 4, 4, 6}},
      {{10, "*1e6"}, {10, 10'000'000, std::numeric_limits<int>::max()}},
  };
  for (const auto& [cost, shown] : cases) {
    Restart();
    Boot();
    AddManagers(PlainStats(), {cost, PlainUpgrades().remoteData});
    // Each call moves on to the next purchase, so the order of these calls matters.
    for (const int expected : shown) EXPECT_EQ(OutOfGameUpgradeManager::Instance()->CalculateNextCost(), expected);
  }
}

class RemoteTableTest : public GameDataTest {
 protected:
  /// From the copy that a start without the service uses.
  static void Deliver(Json::Object settings) { test_support::DeliverRemoteSettings(Json(std::move(settings)).Text()); }

  /// The plain table, with "GoldArea" at that value and one stat that the game does not know.
  static std::string RemoteStats(float goldArea) {
    InGameRoot table = PlainStats();
    Row(table, "GoldArea").baseStat = goldArea;
    table.upgrades.push_back({"Morale", 1, 1});
    return ToJsonText(table);
  }

  static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first occurrence is replaced. If the text is not found, replace throws
    // std::out_of_range, so a case cannot go on with an unchanged table.
    return text.replace(text.find(from), from.size(), to);
  }
};

TEST_F(RemoteTableTest, BothTablesAreTakenTogetherBeforeOrAfterTheSceneStarts) {
  for (const bool isEarly : {true, false}) {
    SCOPED_TRACE(isEarly);
    Restart();
    Boot();
    if (!isEarly) AddManagers();
    Deliver({{"InGameStats", RemoteStats(77)},
             {"OutOfGameStats", R"({"CostData":{"Base":3},"RemoteData":[{"Key":"Morale","Value":2,"Note":1}]})"}});
    if (isEarly) AddManagers();

    StartBattle({Normal, Hard});
    EXPECT_EQ(StatHelper::GetStat(0, "GoldArea")->Value(), 77);
    // "Morale" exists only in the delivered stats, so the upgrades can be accepted only along with
    // them. Hard counts two purchases where none were made, and both fall on this single upgrade.
    // Without modifiers its value stays 2, which added to the base of 1 makes 3.
    EXPECT_EQ(StatHelper::GetStat(1, "Morale")->Value(), 3);
    // The cost has no formula, so the fifth purchase still costs the base of 3.
    EXPECT_EQ(StatHelper::GetOutUpgradeCost(4), 3);
  }
}

TEST_F(RemoteTableTest, OnlyTheFirstDeliveryAppliesAndNotBeforeTheNextBattle) {
  AddManagers();
  StartBattle();
  EXPECT_EQ(GameConfig::DefeatTimeout(), 180);

  Deliver({{"InGameStats", RemoteStats(77)}, {"DefeatTimeout", 60}});
  // The running battle keeps the stats it was started with.
  EXPECT_EQ(StatHelper::GetStat(0, "GoldArea")->Value(), 10);

  // Loading the table once more would drop this definition.
  InGameUpgradeManager::AddUpgradeData("Marker");
  gm_client::KovGm::RemoteSettings().RemoteSettingsReceived().Invoke(true);
  EXPECT_TRUE(InGameUpgradeManager::GetUpgradeData("Marker").has_value());

  StartBattle();
  EXPECT_EQ(StatHelper::GetStat(0, "GoldArea")->Value(), 77);
  EXPECT_EQ(GameConfig::DefeatTimeout(), 60);
}

TEST_F(RemoteTableTest, ATableThatWouldBreakTheGameIsRefusedAndTheOneInUseStays) {
  const std::string stats = RemoteStats(77);
  // Both keys are among the plain stats, so without the edits below this table would be accepted.
  const std::string upgrades = R"({"CostData":{"Base":3},"RemoteData":[{"Key":"GoldArea"},{"Key":"StoneArea"}]})";
  // Each text breaks one rule, and the reason must name it. 1e39 is a valid JSON number but too
  // large for a float. The renamed keys show that the table must hold what the game reads, while
  // the added "Morale" alone does no harm.
  const struct {
    const char* key;
    std::string text;
    const char* reason;
  } cases[] = {
      {"InGameStats", stats.substr(0, 40), "is no JSON"},
      {"InGameStats", "{}", "is empty"},
      {"InGameStats", Replaced(stats, "Morale", ""), "has an entry without a key"},
      {"InGameStats", Replaced(stats, "Morale", "GoldArea"), R"(has the key "GoldArea" twice)"},
      {"InGameStats", Replaced(RemoteStats(0.75f), "0.75", "1e39"),
       "has a value of the wrong kind, or a number that is not finite"},
      {"InGameStats", Replaced(stats, "TrainArea", "Other"), R"(lacks the key "TrainArea")"},
      {"InGameStats", Replaced(stats, "StartGiant", "Other"), R"(lacks the key "StartGiant")"},
      {"InGameStats", Replaced(stats, "ArcherFireRate", "Other"), R"(lacks the key "ArcherFireRate")"},
      {"OutOfGameStats", "", "is no JSON"},
      {"OutOfGameStats", R"({"CostData":{"Base":3},"RemoteData":[]})", "is empty"},
      {"OutOfGameStats", Replaced(upgrades, "StoneArea", "GoldArea"), R"(has the key "GoldArea" twice)"},
      {"OutOfGameStats", Replaced(upgrades, ":3", ":1e39"), "has a value of the wrong kind"},
      {"OutOfGameStats", Replaced(upgrades, "StoneArea", "Morale"), R"(names "Morale", which is no stat)"},
  };
  for (const auto& [key, text, reason] : cases) {
    for (const bool isEarly : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}, early: {}", key, reason, isEarly));
      Restart();
      Boot();
      // Clearing the log keeps the count below to this case, which must be refused exactly once.
      _log.clear();
      if (!isEarly) AddManagers();
      Deliver({{key, text}});
      if (isEarly) AddManagers();

      StartBattle();
      EXPECT_EQ(CountLogged(fmt::format("{} is refused: it {}", key, reason)), 1);
      // The delivered table holds 77 here, so 10 proves that no part of it was taken over.
      EXPECT_EQ(StatHelper::GetStat(0, "GoldArea")->Value(), 10);
      // The plain upgrades are still in use: seven in ten tiers, with a first cost of 10.
      EXPECT_EQ(StatHelper::GetOutStats().size(), 70U);
      EXPECT_EQ(StatHelper::GetOutUpgradeCost(0), 10);
    }
  }
}

}  // namespace
}  // namespace game_data
