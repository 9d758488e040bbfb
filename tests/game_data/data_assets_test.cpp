/*
 * Checks the tables that ship with the game and the refusal of files with a wrong field.
 * ShippedDataTest reads both upgrade tables from disk, hands them to the managers and starts a
 * battle, so its tests see the numbers through StatHelper as they are in play. The refusal test
 * needs none of this: it feeds small broken texts straight to the readers and looks for the
 * field's path in the error.
 */
#include <functional>
#include <set>

#include "game_data/models/asset_readers.h"
#include "game_data_test.h"

namespace game_data {
namespace {

/// With the tables that the game ships.
class ShippedDataTest : public GameDataTest {
 protected:
  ShippedDataTest() {
    // The in-game table has to be read first, because the permanent upgrades are parsed together
    // with its list of stats.
    const InGameRoot stats = ParseInGameTable(DataFiles::Read("assets/data/in_game_stats.json"));
    AddManagers(stats, ParseOutOfGameTable(DataFiles::Read("assets/data/out_of_game_stats.json"), stats.upgrades));
    StartBattle();
  }
};

TEST_F(ShippedDataTest, TheTrackHasSeventyDescribedRowsOfRisingCost) {
  PlayerData::SetPlayerOutOfGameUpgradeLevel(9);
  const std::vector<UIOutStatDO> rows = StatHelper::GetOutStats();

  // Seven upgrades in ten tiers make 70 rows.
  ASSERT_EQ(rows.size(), 70U);
  int number = 0;
  int lastCost = 0;
  for (const UIOutStatDO& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.upgLevel, ++number);
    EXPECT_EQ(row.purchased, number <= 9);
    // The exchange hands back the cost of the row before and stores this one. The first row is
    // compared with 0, so even the cheapest upgrade must cost something.
    EXPECT_GT(row.cost, std::exchange(lastCost, row.cost));
    EXPECT_GT(row.value, 0);
    EXPECT_TRUE(row.sprite && !row.title.empty());
    EXPECT_THAT(row.description, testing::HasSubstr("*"));
  }
}

TEST_F(ShippedDataTest, EachRowOfTheTrackIsTitledWithItsTier) {
  const std::vector<UIOutStatDO> rows = StatHelper::GetOutStats();
  const std::vector<std::string> tiers{"", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};
  ASSERT_EQ(rows.size(), 7 * tiers.size());
  std::set<std::string> titles;
  for (size_t row = 0; row < rows.size(); ++row) {
    // Row 9, for example, must have the title of row 2 followed by " II". Rows 0 to 6 are compared
    // with themselves, so for them only the count of distinct titles below proves anything.
    EXPECT_EQ(rows[row].title, rows[row % 7].title + tiers[row / 7]) << row;
    titles.insert(rows[row].title);
  }
  EXPECT_EQ(rows[0].title, "Strong Arms");
  EXPECT_EQ(rows[7].title, "Strong Arms II");
  EXPECT_EQ(titles.size(), rows.size());
}

TEST_F(ShippedDataTest, TheNumbersKeepWhatTheLevelsAndTheTutorialRelyOn) {
  const auto base = [](std::string_view key) { return StatHelper::GetBaseStat(key)->Value(); };
  EXPECT_LE(base("GiantCost") + base("ArcherCost"), 80) << "the tutorial's purse";
  EXPECT_GT(base("StoneArea"), 0) << "at 0 nobody earns anything";

  // The last row belongs to the tenth tier, so this is the castle's expansion at the end of the
  // track.
  const UIOutStatDO last = StatHelper::GetOutStats().back();
  EXPECT_EQ(last.key, UpgradeKeys::kCastleExpand);
  EXPECT_LE(last.value, 5) << "wider rings would touch";

  for (const Asset<UnitData>& kind : DataAssets::Units()) {
    std::set<int> maxLevels;
    for (const Ref<UpgradeStat>& stat : StatHelper::GetUnitStats(0, *kind)) maxLevels.insert(stat->MaxLevel());
    // One distinct value means that all stats of a kind reach their top level together. A kind
    // without stats would fail here too, with a count of 0.
    EXPECT_EQ(maxLevels.size(), 1U) << kind->name;
  }
}

TEST_F(ShippedDataTest, ThePlayerHasTheFirstNameAndColourAndTheOthersComeRoundInFull) {
  const Asset<NameColorData> sides = DataAssets::NamesAndColors();
  EXPECT_EQ(sides->GetRandomColor(true), DataAssets::SideColor("Blue")->color);

  for (int round = 0; round < 2; ++round) {
    std::set<std::string> names{sides->GetRandomName(true).name};
    // The player's name and one draw for each remaining entry must give as many different names as
    // there are entries, so a repeated draw makes the set too small. The second round shows that
    // the names do not run out.
    for (size_t draw = 1; draw < sides->GetTypes().size(); ++draw) names.insert(sides->GetRandomName(false).name);
    EXPECT_EQ(names.size(), sides->GetTypes().size());
  }
}

using DataAssetsTest = GameDataTest;

// Each reader is wrapped to return an int, so that readers with different results fit one function
// type. The number itself is not used, since reading has to throw first. The texts are well-formed
// JSON with a wrong content: "BaseStats", for instance, leaves the field "BaseStat" missing, and
// an amount from 5 to below 2 has its bounds the wrong way round.
TEST_F(DataAssetsTest, AWrongFileIsRefusedWithItsField) {
  const struct {
    std::function<int(const AssetField&)> read;
    const char* text;
    const char* field;
  } cases[] = {
      {[](const auto& root) { return ReadUnits(root).Count(); },
       R"({"Monk":{"icon":"units/grunt","stats":[{"type":"Health"}]}})", "Monk.stats must include LifeTime"},
      {[](const auto& root) { return ReadIconTables(root).Count(); },
       R"({"A":[{"key":"K","title":"T","icon":"icons/none"}]})", "A[0].icon must name a picture"},
      {[](const auto& root) { return ReadSides(root).kings.Count(); }, R"({"kings":{"You":"Crown"},"colors":{}})",
       "kings must hold"},
      {[](const auto& root) { return ReadRewardLists(root).Count(); },
       R"({"A":[{"crate":"C","units":{"Monk":{"from":1,"below":2}}}]})", "A[0].units.Monk is no kind of unit"},
      {[](const auto& root) { return ReadRewardLists(root).Count(); },
       R"({"A":[{"crate":"C","currency":"Gold","amount":{"from":5,"below":2}}]})", "A[0].amount.below must be from 5"},
      {[](const auto& root) { return ReadInGameTable(root).upgrades[0].maxLevel; },
       R"({"Upgrades":[{"Key":"K","MaxLevel":1,"BaseStats":2,"InGameStatModifiers":[]}]})",
       "Upgrades[0].BaseStat is missing"},
  };
  for (const auto& wrong : cases) {
    EXPECT_THAT([&] { ReadAssetText("data.json", wrong.text, wrong.read); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(wrong.field)));
  }
  EXPECT_THROW(DataAssets::King("Nobody"), AssetError);
}

}  // namespace
}  // namespace game_data
