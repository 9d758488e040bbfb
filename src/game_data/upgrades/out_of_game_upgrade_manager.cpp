/*
 * Spreads the number of permanent purchases over the upgrades of a table, and works out what the
 * track of purchases gains and costs. No level is stored: it follows from the count in
 * `PlayerData`, the side's difficulty and the upgrade's place in the table. `Awake` loads the
 * built-in table, which the service's may replace; `CloneStats` later raises the copies that
 * `InGameUpgradeManager` has just made.
 */
#include "game_data/upgrades/out_of_game_upgrade_manager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "game_data/player/player_data.h"
#include "game_data/upgrades/formula.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"

namespace game_data {
namespace {

/// The purchases that count for a side.
int PurchasesFor(Difficulty difficulty) {
  constexpr int kHandicap = 2;
  const int shift = difficulty == Difficulty::Hard ? kHandicap : difficulty == Difficulty::Easy ? -kHandicap : 0;
  // With 5 purchases, Easy counts 3 and Hard 7; with 1, Easy stops at 0. The cap comes before the
  // shift, so the sum cannot overflow.
  return std::max(0, std::min(PlayerData::PlayerOutOfGameUpgradeLevel(), kMostCountedPurchases) + shift);
}

float GainOf(const OutOfGameUpgradeData& upgrade, int level) {
  const float base = InGameUpgradeManager::GetUpgrade(upgrade.key)->Value();
  float raised = base;
  upgrade.GetLevelModifier(level).ApplyModifier(raised);
  return raised - base;
}

}  // namespace

std::string TitleAtTier(std::string_view title, int tier) {
  constexpr std::array kValues{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
  constexpr std::array<std::string_view, kValues.size()> kNumerals{"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                                   "XL", "X",  "IX", "V",  "IV", "I"};
  std::string text(title);
  if (tier <= 1) return text;
  text += ' ';
  // Goes from the largest value down, with pairs such as IV among them: 14 takes X, which leaves
  // 4, then IV, for "XIV".
  for (size_t numeral = 0; numeral < kValues.size(); ++numeral) {
    for (; tier >= kValues.at(numeral); tier -= kValues.at(numeral)) text += kNumerals.at(numeral);
  }
  return text;
}

void OutOfGameUpgradeManager::Awake() {
  // First, so that a delivery of both tables reaches the in-battle one before this one is checked against it.
  InGameUpgradeManager::Instance()->LoadDefinitions();
  // Comes before the service's table, which may be adopted while `_outOfGameStats` is being built
  // and must not be overwritten.
  LoadTable(_fields.outOfGameDefaultValues);
  _outOfGameStats.emplace("OutOfGameStats", _fields.outOfGameDefaultValues,
                          [this](std::string_view json) { LoadTable(json); });
}

void OutOfGameUpgradeManager::LoadTable(std::string_view json) {
  // A refused text throws before the assignment, so the table in use stays.
  _table = ParseOutOfGameTable(json, InGameUpgradeManager::Definitions());
}

void OutOfGameUpgradeManager::CloneStats(std::span<const Difficulty> players) const {
  for (int id = 0; id < std::ssize(players); ++id) {
    for (const OutOfGameUpgradeData& upgrade : _table.remoteData) {
      const int level = GetOutUpgradeLevel(upgrade, players[id]);
      const Ref<UpgradeStat> stat = InGameUpgradeManager::Instance()->FindStat(id, upgrade.key);
      if (level > 0 && stat) stat->SetIngameBaseStat(upgrade.GetAsModifier(level));
    }
  }
}

int OutOfGameUpgradeManager::GetOutUpgradeLevel(const OutOfGameUpgradeData& upgrade, Difficulty difficulty) const {
  const auto found = std::ranges::find(_table.remoteData, upgrade);
  // Also covers an empty table, which would otherwise divide by zero below.
  if (found == _table.remoteData.end()) return 0;
  const int purchases = PurchasesFor(difficulty);
  const int count = GetRemoteUpgradeCount();
  // Full rounds, and one more for the upgrades that the unfinished round has reached: 7 purchases
  // over 3 upgrades give levels 3, 2 and 2.
  return purchases / count + (found - _table.remoteData.begin() < purchases % count ? 1 : 0);
}

OutOfGameUpgradeData OutOfGameUpgradeManager::GetOutOfGameUpgrade(std::string_view key) const {
  const auto found = std::ranges::find(_table.remoteData, key, &OutOfGameUpgradeData::key);
  return found != _table.remoteData.end() ? *found : OutOfGameUpgradeData();
}

std::vector<UIOutStatDO> OutOfGameUpgradeManager::GetStats() {
  ResetCostCalculation();
  std::vector<UIOutStatDO> rows;
  for (int level = 1; level <= kTrackRounds; ++level) {
    for (const OutOfGameUpgradeData& upgrade : _table.remoteData) {
      rows.push_back({.key = upgrade.key, .value = GainOf(upgrade, level), .cost = CalculateNextCost(), .tier = level});
    }
  }
  return rows;
}

float OutOfGameUpgradeManager::CalculateCostOfLevel(int level) const {
  return ApplyFormula(_table.costData.base, _table.costData.formula, level);
}

int OutOfGameUpgradeManager::CalculateNextCost() {
  const float cost = _lastCost ? ApplyFormula(*_lastCost, _table.costData.formula) : _table.costData.base;
  // Kept unrounded, so that rounding errors do not add up: a base of 10 with "*1.01+2" runs
  // through 10, 12.1 and 14.221, returned as 10, 12 and 14.
  _lastCost = cost;
  return RoundToInt(cost);
}

}  // namespace game_data
