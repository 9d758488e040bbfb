#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace game_data {

/// One number of one side, with the level that it has reached in this battle. The next battle's start replaces it,
/// and every `Ref` to it is then empty.
class UpgradeStat final : public Owner {
 public:
  /// At level 1. A definition without a key is logged, and gives a stat of level 0 and value 0.
  UpgradeStat(UpgradeDatum data, int controllerId);

  /// The same stat, at the same level and values, for another side.
  std::unique_ptr<UpgradeStat> Clone(int controllerId) const;

  const std::string& UpgradeKey() const { return _data.key; }
  /// The key under which it is saved. The side's dictionary keeps it under the old one.
  void SetUpgradeKey(std::string key) { _data.key = std::move(key); }
  float Value() const { return _value; }
  /// From 1.
  int Level() const { return _level; }
  int MaxLevel() const { return _data.maxLevel; }
  void SetMaxLevel(int level) { _data.maxLevel = level; }
  bool IsMaxLevel() const { return _level >= MaxLevel(); }
  /// The present value at the highest level.
  float GetNextLevelValue() const;

  /// Does nothing at the highest level.
  void LevelUp(bool save);
  /// Climbs from level 1 to that level, or to the highest, and saves.
  void SetLevel(int level);
  void ResetStat() { SetLevel(1); }

  /// Changes the value of level 1, and takes it as the present one: for the start of a battle.
  void SetIngameBaseStat(ValueModifier outModifier);

  /// Notes the level in the player's data. An opponent's is noted only if that opponent has an entry there.
  void Save() const;

  static Event<UpgradeStat&>& UpgradeLeveledUp();

 private:
  UpgradeDatum _data;
  int _controllerId;
  float _value = 0;
  float _inGameBaseStat = 0;
  int _level = 0;
};

/// The stats of one side by key, in the order of the table.
using UpgradeDictionary = foundation::SerializableDictionary<std::string, std::unique_ptr<UpgradeStat>>;

}  // namespace game_data
