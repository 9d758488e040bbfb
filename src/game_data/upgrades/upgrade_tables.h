#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game_data/upgrades/value_modifier.h"

// The two upgrade tables, in the form in which the service sends them and the game ships them.

namespace game_data {

/// The stats that the game reads by name. A unit kind's keys are in its `UnitData`.
struct UpgradeKeys {
  /// Gold for a gold area, and for a defeated opponent.
  static constexpr std::string_view kGoldArea = "GoldArea";
  /// Gold a second for each stone area.
  static constexpr std::string_view kStoneArea = "StoneArea";
  /// Per cent more power of new units for each train area.
  static constexpr std::string_view kTrainArea = "TrainArea";
  /// The size of the wall rings at the start of a battle.
  static constexpr std::string_view kCastleExpand = "CastleExpand";
};

/// The definition of one in-battle stat.
struct UpgradeDatum {
  std::string key;
  int maxLevel = 0;
  /// The value at level 1.
  float baseStat = 0;
  /// Applied for each level gained.
  std::vector<ValueModifier> inGameStatModifiers{};

  static constexpr std::tuple kJsonFields{JsonField{"Key", &UpgradeDatum::key},
                                          JsonField{"MaxLevel", &UpgradeDatum::maxLevel},
                                          JsonField{"BaseStat", &UpgradeDatum::baseStat},
                                          JsonField{"InGameStatModifiers", &UpgradeDatum::inGameStatModifiers}};
};

/// The table "InGameStats".
struct InGameRoot {
  std::vector<UpgradeDatum> upgrades;

  static constexpr std::tuple kJsonFields{JsonField{"Upgrades", &InGameRoot::upgrades}};
};

/// One permanent upgrade. It raises the base value of the in-battle stat of its key.
struct OutOfGameUpgradeData {
  bool operator==(const OutOfGameUpgradeData&) const = default;

  /// What the upgrade does to the stat at that level, in place of what it did at the lower ones.
  ValueModifier GetAsModifier(int level) const;
  ValueModifier GetLevelModifier(int level) const { return GetAsModifier(level); }

  std::string key;
  /// The operand at level 1.
  float value = 0;
  ValueModifierType type = ValueModifierType::Sum;
  /// Applied to the operand for each further level.
  std::vector<ValueModifier> modifiers{};

  static constexpr std::tuple kJsonFields{
      JsonField{"Key", &OutOfGameUpgradeData::key}, JsonField{"Value", &OutOfGameUpgradeData::value},
      JsonField{"Type", &OutOfGameUpgradeData::type}, JsonField{"Modifiers", &OutOfGameUpgradeData::modifiers}};
};

/// The diamonds that the first permanent upgrade costs, and the formula that leads from each cost to the next.
struct CostData {
  float base = 0;
  std::string formula;

  static constexpr std::tuple kJsonFields{JsonField{"Base", &CostData::base}, JsonField{"Formula", &CostData::formula}};
};

/// The table "OutOfGameStats".
struct OutOfGameRoot {
  CostData costData;
  std::vector<OutOfGameUpgradeData> remoteData;

  static constexpr std::tuple kJsonFields{JsonField{"CostData", &OutOfGameRoot::costData},
                                          JsonField{"RemoteData", &OutOfGameRoot::remoteData}};
};

/// Why the game cannot be played with a table, as the rest of a sentence about it: "is empty".
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `TableError` for a table that is unreadable, empty or absurdly large, has an empty or repeated key, or lacks
/// one that the game reads: those of `UpgradeKeys` and of the unit kinds in `DataAssets`.
InGameRoot ParseInGameTable(std::string_view text);

/// Throws `TableError` for a table that is unreadable, empty or absurdly large, has a negative cost, an empty or
/// repeated key, or one that is not among the definitions.
OutOfGameRoot ParseOutOfGameTable(std::string_view text, std::span<const UpgradeDatum> definitions);

}  // namespace game_data
