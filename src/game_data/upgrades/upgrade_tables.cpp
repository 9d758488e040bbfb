/*
 * Turns the text of the two upgrade tables into records, and refuses with a TableError a table
 * that breaks a rule. Both parsers read the JSON first, then check the row count and keys, then
 * the modifiers and what the keys refer to. In-battle stats must cover the keys that the game
 * reads, while permanent upgrades must name a stat among the definitions passed in. Nothing is
 * stored here, so a throw hands the caller no half-checked table.
 */
#include "game_data/upgrades/upgrade_tables.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "game_data/models/data_assets.h"

namespace game_data {
namespace {

// Every stat is copied for each side, and every permanent upgrade is ten rows of the shop.
constexpr size_t kMostStats = 500;
constexpr size_t kMostPermanentUpgrades = 40;
constexpr size_t kMostModifiers = 20;

template <class Table>
Table Parse(std::string_view text) {
  std::string problem;
  const std::optional<Json> json = Json::Parse(text, &problem);
  if (!json) throw TableError(fmt::format("is no JSON ({})", problem));
  std::optional<Table> table = FromJson<Table>(*json, OnMismatch::Refuse);
  if (!table) throw TableError("has a value of the wrong kind, or a number that is not finite");
  return std::move(*table);
}

template <class Row>
void CheckKeys(const std::vector<Row>& rows, size_t mostRows) {
  if (rows.empty()) throw TableError("is empty");
  if (rows.size() > mostRows) throw TableError(fmt::format("has more than {} entries", mostRows));
  // Holds views into the rows' own keys, which stay valid because the rows are only read here.
  std::set<std::string_view> seen;
  for (const Row& row : rows) {
    if (row.key.empty()) throw TableError("has an entry without a key");
    if (!seen.insert(row.key).second) throw TableError(fmt::format("has the key \"{}\" twice", row.key));
  }
}

void CheckModifiers(std::string_view key, std::span<const ValueModifier> modifiers) {
  if (modifiers.size() > kMostModifiers) throw TableError(fmt::format("has too many modifiers for \"{}\"", key));
}

bool Defines(std::span<const UpgradeDatum> definitions, std::string_view key) {
  return std::ranges::find(definitions, key, &UpgradeDatum::key) != definitions.end();
}

std::vector<std::string> KeysThatTheGameReads() {
  std::vector<std::string> keys;
  for (const std::string_view key :
       {UpgradeKeys::kGoldArea, UpgradeKeys::kStoneArea, UpgradeKeys::kTrainArea, UpgradeKeys::kCastleExpand}) {
    keys.emplace_back(key);
  }
  // A unit kind or stat added to the assets thereby makes its key compulsory in the table.
  for (const Asset<UnitData>& unit : DataAssets::Units()) {
    keys.push_back(unit->InitialCountKey());
    for (const UnitStat& stat : unit->stats) keys.push_back(stat.dataKey);
  }
  return keys;
}

}  // namespace

ValueModifier OutOfGameUpgradeData::GetAsModifier(int level) const {
  float operand = value;
  // Counting starts at 1, so level 1 or lower gives the plain value. With value 5 and one Sum of
  // 2, level 3 goes 5, 7, 9; the type plays no part in the growth and only says how the 9 acts on
  // the stat.
  for (int reached = 1; reached < level; ++reached) operand = Modified(operand, modifiers);
  return {operand, type};
}

InGameRoot ParseInGameTable(std::string_view text) {
  InGameRoot table = Parse<InGameRoot>(text);
  CheckKeys(table.upgrades, kMostStats);
  // Runs after CheckKeys, so that the message has a key to name.
  for (const UpgradeDatum& stat : table.upgrades) CheckModifiers(stat.key, stat.inGameStatModifiers);
  for (const std::string& key : KeysThatTheGameReads()) {
    if (!Defines(table.upgrades, key)) throw TableError(fmt::format("lacks the key \"{}\"", key));
  }
  return table;
}

OutOfGameRoot ParseOutOfGameTable(std::string_view text, std::span<const UpgradeDatum> definitions) {
  OutOfGameRoot table = Parse<OutOfGameRoot>(text);
  CheckKeys(table.remoteData, kMostPermanentUpgrades);
  // Zero passes: a base cost of nothing is allowed.
  if (table.costData.base < 0) throw TableError("has a negative cost");
  for (const OutOfGameUpgradeData& upgrade : table.remoteData) {
    CheckModifiers(upgrade.key, upgrade.modifiers);
    if (!Defines(definitions, upgrade.key)) {
      throw TableError(fmt::format("names \"{}\", which is no stat", upgrade.key));
    }
  }
  return table;
}

}  // namespace game_data
