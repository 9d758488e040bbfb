#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "game_data/upgrades/remote_table.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace game_data {

/// The definitions of the in-battle stats: the built-in ones, until the service sends "InGameStats".
class UpgradeData {
 public:
  /// Loads the built-in table, runs `onComplete`, and from then on takes the service's. A later call does nothing.
  void Initialize(const std::string& defaultValues, const Action& onComplete);
  bool IsInitialized() const { return _inGameStats.has_value(); }

  /// Throws `TableError`, and the definitions in use then stay.
  void LoadData(std::string_view json);

  std::span<const UpgradeDatum> GetUpgradeData() const { return _upgrades; }
  std::optional<UpgradeDatum> GetUpgradeData(std::string_view key) const;

  /// Adds a plain definition and sorts, unless the key has one.
  void AddUpgradeDatum(std::string_view key);
  /// Sorts by key, as a dictionary would.
  void Reorder();

  bool IsRemoteDataUpdated() const { return _isRemoteDataUpdated; }
  /// The service's table has replaced the definitions.
  Event<>& ValuesUpdated() { return _valuesUpdated; }

 private:
  void OnRemoteDataUpdated(std::string_view json);

  std::vector<UpgradeDatum> _upgrades;
  std::optional<RemoteTable> _inGameStats;
  Event<> _valuesUpdated;
  bool _isRemoteDataUpdated = false;
};

}  // namespace game_data
