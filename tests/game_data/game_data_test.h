#pragma once

#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "foundation/stats/player_stats.h"
#include "game_data/battle_services.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/models/data_assets.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "support/engine_test.h"

namespace game_data {

/// What a test sees of a battle: each side's gold, and what was spawned and shown.
struct BattleRecord {
  std::vector<float> gold;
  bool canSpawn = true;
  std::vector<std::string> spawned;
  std::vector<std::string> texts;
};

class RecordingBattle final : public BattleServices {
 public:
  explicit RecordingBattle(BattleRecord& record) : _record(record) {}

  std::vector<int> SideIds() const override {
    std::vector<int> ids(_record.gold.size());
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
  }
  bool HasSide(int sideId) const override { return sideId >= 0 && sideId < std::ssize(_record.gold); }
  std::string SideName(int sideId) const override { return fmt::format("Side{}", sideId); }

  float Gold(int sideId) const override { return _record.gold.at(sideId); }
  void SetGold(int sideId, float amount) override { _record.gold.at(sideId) = amount; }

  std::vector<UnitKind> UnitKinds(int /*sideId*/) const override {
    return {{UnitTypes::Pusher, DataAssets::Unit("Grunt")},
            {UnitTypes::Giant, DataAssets::Unit("Giant")},
            {UnitTypes::Archer, DataAssets::Unit("Archer")}};
  }
  bool SpawnAtCastle(int sideId, UnitTypes type) override {
    if (_record.canSpawn) _record.spawned.push_back(fmt::format("{} for {}", NameOf(type), sideId));
    return _record.canSpawn;
  }
  void SpawnAt(int sideId, const UnitData& data, Vec3 position) override {
    _record.spawned.push_back(fmt::format("{} for {} at {}", data.name, sideId, position.y));
  }

  void ShowCurrencyText(int amount, CurrencyType currency, Vec3 position) override {
    ShowText(fmt::format("{} {}", amount, NameOf(currency)), kWhite, position);
  }
  void ShowText(std::string_view text, Color /*color*/, Vec3 position) override {
    _record.texts.push_back(fmt::format("{} at {}", text, position.y));
  }

 private:
  BattleRecord& _record;
};

/// A started game with its data and no battle above it. The tables are the test's own, so that tuning the shipped ones
/// breaks nothing here.
class GameDataTest : public test_support::EngineTest {
 protected:
  GameDataTest() { Boot(); }

  /// What has to follow a restart.
  void Boot() {
    DataAssets::Register();
    foundation::PlayerStats::Initialize(PlayerData::Stats());
    BattleServices::Install(std::make_unique<RecordingBattle>(_battle));
  }

  /// Every key that the game reads: from 10, 1 more at each level, up to level 3.
  static InGameRoot PlainStats() {
    InGameRoot table = ParseInGameTable(DataAssets::InGameStats());
    for (UpgradeDatum& datum : table.upgrades) datum = {datum.key, 3, 10, {{1, ValueModifierType::Sum}}};
    return table;
  }

  /// Upgrades of the first so many stats: 5 more at each level.
  static OutOfGameRoot PlainUpgrades(size_t count = 7) {
    OutOfGameRoot table{.costData = {10, "*1.01+2"}, .remoteData = {}};
    for (const UpgradeDatum& datum : PlainStats().upgrades) {
      table.remoteData.push_back({datum.key, 5, ValueModifierType::Sum, {{5, ValueModifierType::Sum}}});
    }
    table.remoteData.resize(count);
    return table;
  }

  static UpgradeDatum& Row(InGameRoot& table, std::string_view key) {
    return *std::ranges::find(table.upgrades, key, &UpgradeDatum::key);
  }

  /// The permanent upgrades wake first, which is the harder order.
  void AddManagers(const InGameRoot& stats = PlainStats(), const OutOfGameRoot& upgrades = PlainUpgrades()) {
    SceneObject& managers = Scene::Create("Managers");
    managers.SetActive(false);
    managers.Add<OutOfGameUpgradeManager>({.outOfGameDefaultValues = ToJsonText(upgrades)});
    managers.Add<InGameUpgradeManager>({.defaultValueJson = ToJsonText(stats)});
    managers.SetActive(true);
    RunFrames();
  }

  void StartBattle(const std::vector<Difficulty>& sides = {Difficulty::Normal, Difficulty::Normal}) {
    _battle.gold.assign(sides.size(), 0);
    StatHelper::Initialize();
    InGameUpgradeManager::Instance()->InitializeStats(true, sides);
  }

  BattleRecord _battle;
};

}  // namespace game_data
