#pragma once

#include <string_view>
#include <vector>

#include "foundation/core/serializable_dictionary.h"
#include "game_data/models/unit_data.h"
#include "game_data/upgrades/out_of_game_upgrade_manager.h"
#include "game_data/upgrades/upgrade_stat.h"

namespace game_data {

/// One of the player's stats as the unit popup needs it.
struct UIStatDO {
  /// Empty when the player has no such stat.
  Ref<UpgradeStat> stat;
  bool showInUI = false;
};

/// A unit kind's numbers, in the order of its `UnitData`.
using UnitStatValues = foundation::SerializableDictionary<UnitStatType, float>;
using UnitStatsForUI = foundation::SerializableDictionary<UnitStatType, UIStatDO>;

/// The one door to the game data by side id. Where gold or areas are asked of a side that is not in the battle, that
/// is logged, a read gives 0 and a write does nothing.
class StatHelper {
 public:
  /// The first step of every battle's start. The opponents can shop from one real second later.
  static void Initialize();
  /// Whether the side is in the battle. Logs an error if it is not.
  static bool CheckSide(int actorId);

  /// Empty when the side has no such stat.
  static Ref<UpgradeStat> GetStat(int ownerId, std::string_view key);
  static Ref<UpgradeStat> GetStat(int ownerId, const UnitData& unitData, UnitStatType type);
  /// -1 stands for a stat that the side does not have.
  static UnitStatValues GetStats(int ownerId, const UnitData& unitData);
  /// The same, in place of what `values` held and in its room.
  static void GetStats(int ownerId, const UnitData& unitData, UnitStatValues& values);
  /// Those that the side has.
  static std::vector<Ref<UpgradeStat>> GetUnitStats(int ownerId, const UnitData& unitData);
  static UnitStatsForUI GetStatsForUI(const UnitData& unitData);
  /// As the table defines it, before any upgrade. Throws `std::out_of_range` for a key that is not defined.
  static Ref<const UpgradeStat> GetBaseStat(std::string_view key);

  /// Gold. A negative amount pays.
  static float GetCurrency(int actorId);
  static void AddCurrency(int actorId, float amount);
  static void SetCurrency(int actorId, float amount);

  /// The areas that a side holds. A count never falls below 0.
  static int GetAreaCount(int ownerId, AreaType type);
  static void AddArea(int ownerId, AreaType type, int amount);
  static void SetArea(int ownerId, AreaType type, int amount);

  /// The player's diamonds, which stop at 0 and at the largest number.
  static int GetOutGameCurrency();
  static void AddOutGameCurrency(int amount);
  static void SetOutGameCurrency(int amount);

  /// Counts a permanent upgrade that has just been paid for, and saves it together with the payment.
  static void OutUpgradeLevelUp();
  /// The diamonds for the purchase that follows so many, unrounded.
  static float GetOutUpgradeCost(int level);
  /// The track of permanent upgrades, with its icons and texts.
  static std::vector<UIOutStatDO> GetOutStats();

  /// An opponent's shopping, if its gold allows.
  static void UpgradeRandomUnit(int actorId);
  static void PurchaseRandomUnit(int actorId);
};

}  // namespace game_data
