#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/core/singleton_behaviour.h"
#include "game_data/upgrades/remote_table.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace game_data {

/// One row of the track of permanent upgrades: one purchase.
struct UIOutStatDO {
  std::string key;
  /// What the stat then gains over its unraised base.
  float value = 0;
  /// Diamonds.
  int cost = 0;
  /// The level that the purchase raises its upgrade to, from 1.
  int tier = 1;

  // Filled in by `StatHelper::GetOutStats`.

  Asset<Sprite> sprite{};
  /// With the tier after the first: "Strong Arms II".
  std::string title{};
  /// A "*" stands for `value`.
  std::string description{};
  /// The row's number, from 1.
  int upgLevel = 0;
  bool purchased = false;
};

/// An upgrade's title on the track at a tier: as it is for the first, then with the tier in Roman numerals.
std::string TitleAtTier(std::string_view title, int tier);

/// The permanent upgrades. The player never picks one: the purchases fall on the upgrades of the table in turn, and
/// strengthen the opponents too. The scene must hold an `InGameUpgradeManager` by the time this wakes.
class OutOfGameUpgradeManager final : public foundation::SingletonBehaviour<OutOfGameUpgradeManager> {
 public:
  struct Fields {
    /// The built-in table: `DataAssets::OutOfGameStats()`.
    std::string outOfGameDefaultValues;
  };

  /// How often the track goes through the table.
  static constexpr int kTrackRounds = 10;

  explicit OutOfGameUpgradeManager(Fields fields) : _fields(std::move(fields)) {}

  /// Raises the fresh stats of a battle's sides; `players[k]` is the difficulty of side k.
  void CloneStats(std::span<const Difficulty> players) const;
  /// The level that the purchases so far give the upgrade on such a side; 0 for none.
  int GetOutUpgradeLevel(const OutOfGameUpgradeData& upgrade, Difficulty difficulty) const;

  int GetRemoteUpgradeCount() const { return static_cast<int>(_table.remoteData.size()); }
  /// An empty record when there is none.
  OutOfGameUpgradeData GetOutOfGameUpgrade(std::string_view key) const;

  /// The track, without its texts.
  std::vector<UIOutStatDO> GetStats();

  /// The cost of the purchase that follows so many, unrounded.
  float CalculateCostOfLevel(int level) const;
  /// The rounded costs one after another, from the first after a reset.
  int CalculateNextCost();
  void ResetCostCalculation() { _lastCost.reset(); }

  /// There is nothing to write: the number of purchases, which `PlayerData` keeps, decides every level.
  void Save() const {}

 private:
  void Awake() override;
  void OnDisable() override { _outOfGameStats.reset(); }

  void LoadTable(std::string_view json);

  Fields _fields;
  OutOfGameRoot _table;
  std::optional<RemoteTable> _outOfGameStats;
  std::optional<float> _lastCost;
};

}  // namespace game_data
