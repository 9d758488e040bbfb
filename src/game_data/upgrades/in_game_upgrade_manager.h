#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton_behaviour.h"
#include "game_data/upgrades/upgrade_stat.h"

namespace game_data {

/// Owns the stats of a battle. It keeps one base stat for each definition, and gives every side fresh copies of them
/// when a battle starts. A table that arrives in mid-battle therefore waits for the next.
class InGameUpgradeManager final : public foundation::SingletonBehaviour<InGameUpgradeManager> {
 public:
  struct Fields {
    /// The built-in table: `DataAssets::InGameStats()`.
    std::string defaultValueJson;
  };

  explicit InGameUpgradeManager(Fields fields) : _fields(std::move(fields)) {}

  /// Starts a battle; `players[k]` is the difficulty of side k. Without `newGame` the sides get their saved levels
  /// back instead, and no permanent upgrades.
  void InitializeStats(bool newGame, std::span<const Difficulty> players);
  /// Whether a battle's stats have been ready yet.
  static bool Initialized();
  /// Raised at the end of every `InitializeStats`.
  static Event<>& InitializationComplete();

  /// Null when the side has none. Valid until the next battle starts.
  const UpgradeDictionary* GetControllerStats(int controllerId) const;
  /// Empty when the side or the key is missing.
  Ref<UpgradeStat> FindStat(int controllerId, std::string_view key) const;
  /// The value of that stat, or `kMissingStat`.
  float GetStatWithId(int controllerId, std::string_view key) const;
  static constexpr float kMissingStat = -1;

  /// A base stat. Throws `std::out_of_range` for a key that is not defined.
  static Ref<const UpgradeStat> GetUpgrade(std::string_view key);
  static std::vector<Ref<const UpgradeStat>> GetAllUpgrades();

  /// Loads the definitions and builds the base stats, once in a run. `Start` does this at the latest.
  void LoadDefinitions();
  static std::span<const UpgradeDatum> Definitions();

  // For tools. These change the definitions and leave the base stats as they are.

  static std::optional<UpgradeDatum> GetUpgradeData(std::string_view key);
  static void AddUpgradeData(std::string_view key);
  /// Sorts the definitions.
  static void SaveData();
  /// Goes back to the built-in ones.
  void LoadData() const;

 private:
  void OnAwake() override;
  void Start() override { LoadDefinitions(); }

  void StartNewGame(std::span<const Difficulty> players);
  void LoadGame();
  void CloneStats(int controllerCount);

  Fields _fields;
  /// By side id.
  std::vector<UpgradeDictionary> _controllerStats;
};

}  // namespace game_data
