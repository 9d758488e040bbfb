#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/core/serializable_dictionary.h"
#include "game_data/upgrades/upgrade_stat.h"

namespace game_data {

/// Buys and upgrades units for one side with that side's gold, for the length of one battle.
class ActorUnitStats {
 public:
  /// The battle's stats must exist.
  explicit ActorUnitStats(int actorId);

  int Id() const { return _id; }

  bool HasUpgradableUnit() const { return _unitUpgradeCostStats.Count() > 0; }
  /// Also takes a kind that is affordable but at its highest level out of the random upgrades.
  bool CanBeUpgraded(UnitTypes type);
  /// Raises every stat of the kind, its price included. Nothing is paid unless one could rise.
  void Upgrade(UnitTypes type);
  void UpgradeRandom();
  /// Any kind that has an upgrade price, affordable or not. There must be one.
  UnitTypes GetRandomUpgradableType() const;

  /// Whether some kind costs less than the side has.
  bool HasPurchasableUnit() const { return !KindsBelowGold().empty(); }
  bool CanBePurchased(UnitTypes type) const { return AffordablePrice(_unitPurchaseCostStats, type).has_value(); }
  /// Nothing is paid unless a unit appears.
  void Purchase(UnitTypes type);
  void PurchaseRandom();
  /// One of the kinds that cost less than the side has, once there are at least two to choose from.
  std::optional<UnitTypes> GetRandomPurchasableType() const;

 private:
  using Prices = foundation::SerializableDictionary<UnitTypes, Ref<UpgradeStat>>;

  /// Empty when the kind has no price, or the side too little gold.
  std::optional<float> AffordablePrice(const Prices& prices, UnitTypes type) const;
  std::vector<UnitTypes> KindsBelowGold() const;
  void Pay(float price, UnitTypes type, std::string_view deed) const;

  int _id;
  foundation::SerializableDictionary<UnitTypes, std::vector<Ref<UpgradeStat>>> _unitUpgrades;
  Prices _unitUpgradeCostStats;
  Prices _unitPurchaseCostStats;
};

}  // namespace game_data
