/*
 * Looks up a side's unit stats once, on construction, and then spends gold against them. Upgrades
 * and purchases both take a price from `AffordablePrice`, act, and end in `Pay`. The price tables
 * hold references to live stats, so a price is read afresh at each use.
 */
#include "game_data/facade/actor_unit_stats.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/helpers/list_extensions.h"
#include "game_data/battle_services.h"
#include "game_data/facade/stat_helper.h"

namespace game_data {

ActorUnitStats::ActorUnitStats(int actorId) : _id(actorId) {
  for (const auto& [type, data] : BattleServices::Get().UnitKinds(_id)) {
    // A kind without this stat gets no entry, and so counts as not upgradable.
    if (const auto cost = StatHelper::GetStat(_id, *data, UnitStatType::UpgradeCost)) {
      _unitUpgradeCostStats.Set(type, cost);
    }
    if (const auto cost = StatHelper::GetStat(_id, *data, UnitStatType::Cost)) _unitPurchaseCostStats.Set(type, cost);
    _unitUpgrades.Set(type, StatHelper::GetUnitStats(_id, *data));
  }
}

bool ActorUnitStats::CanBeUpgraded(UnitTypes type) {
  if (!AffordablePrice(_unitUpgradeCostStats, type)) return false;
  // Tested after the price, so a kind at its highest level stays in the table while it is too
  // dear.
  if (!_unitUpgradeCostStats[type]->IsMaxLevel()) return true;
  _unitUpgradeCostStats.Remove(type);
  return false;
}

void ActorUnitStats::Upgrade(UnitTypes type) {
  const std::optional<float> price = AffordablePrice(_unitUpgradeCostStats, type);
  // An empty list also counts as all at the highest level, so nothing is paid for it.
  if (!price || std::ranges::all_of(_unitUpgrades[type], &UpgradeStat::IsMaxLevel)) return;
  for (const Ref<UpgradeStat>& stat : _unitUpgrades[type]) stat->LevelUp(true);
  // The price was read before the levels rose: if levelling takes it from 50 to 60, 50 is paid.
  Pay(*price, type, "upgraded");
}

void ActorUnitStats::UpgradeRandom() {
  // The pick ignores gold, so a kind that is too dear ends the attempt without a second pick.
  if (HasUpgradableUnit()) Upgrade(GetRandomUpgradableType());
}

UnitTypes ActorUnitStats::GetRandomUpgradableType() const {
  return foundation::GetRandomElement(_unitUpgradeCostStats).first;
}

void ActorUnitStats::Purchase(UnitTypes type) {
  const std::optional<float> price = AffordablePrice(_unitPurchaseCostStats, type);
  if (price && BattleServices::Get().SpawnAtCastle(_id, type)) Pay(*price, type, "purchased");
}

void ActorUnitStats::PurchaseRandom() {
  if (const std::optional<UnitTypes> type = GetRandomPurchasableType()) Purchase(*type);
}

std::optional<UnitTypes> ActorUnitStats::GetRandomPurchasableType() const {
  const std::vector<UnitTypes> candidates = KindsBelowGold();
  if (candidates.size() < 2) return std::nullopt;
  return foundation::GetRandomElement(candidates);
}

std::optional<float> ActorUnitStats::AffordablePrice(const Prices& prices, UnitTypes type) const {
  // `GetCurrency` gives 0 for a side not in the battle, which would cover a price of 0 without
  // this check.
  if (!prices.ContainsKey(type) || !StatHelper::CheckSide(_id)) return std::nullopt;
  const float price = prices[type]->Value();
  return price <= StatHelper::GetCurrency(_id) ? std::optional(price) : std::nullopt;
}

std::vector<UnitTypes> ActorUnitStats::KindsBelowGold() const {
  const float gold = StatHelper::GetCurrency(_id);
  std::vector<UnitTypes> kinds;
  for (const auto& [type, cost] : _unitPurchaseCostStats) {
    // Stricter than `AffordablePrice`: with 100 gold, a kind that costs 100 can be bought by name
    // but is no random candidate.
    if (cost->Value() < gold) kinds.push_back(type);
  }
  return kinds;
}

void ActorUnitStats::Pay(float price, UnitTypes type, std::string_view deed) const {
  StatHelper::AddCurrency(_id, -price);
  Log::Warning("{} {} for {} --- remaining currency: {}", NameOf(type), deed, BattleServices::Get().SideName(_id),
               GeneralText(StatHelper::GetCurrency(_id)));
}

}  // namespace game_data
