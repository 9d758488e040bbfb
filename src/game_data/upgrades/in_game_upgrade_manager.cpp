/*
 * Turns the table of in-battle stats into a set of `UpgradeStat` for each side of a battle. The
 * definitions and their base stats live in class state, while the sides' copies belong to the
 * instance. Definitions must be loaded before `InitializeStats`, which clones the base stats and
 * then either adds the permanent upgrades for a new battle or restores the saved levels.
 * Rebuilding the base stats does not replace the copies of a running battle.
 */
#include "game_data/upgrades/in_game_upgrade_manager.h"

#include <iterator>
#include <memory>

#include "game_data/player/player_data.h"
#include "game_data/upgrades/out_of_game_upgrade_manager.h"
#include "game_data/upgrades/upgrade_data.h"

namespace game_data {
namespace {

struct State {
  UpgradeData upgradeData;
  UpgradeDictionary baseStats;
  Event<> initializationComplete;
  bool initialized = false;
};

void BuildBaseStats() {
  auto& state = ClassState<State>();
  state.baseStats.Clear();
  for (const UpgradeDatum& datum : state.upgradeData.GetUpgradeData()) {
    state.baseStats.Add(datum.key, std::make_unique<UpgradeStat>(datum, kPlayerId));
  }
}

// Runs inside `UpgradeData::Initialize`, before the service's table is asked for, so the
// subscription is in place even when that table is adopted at once.
void OnDefinitionsLoaded() {
  BuildBaseStats();
  ClassState<State>().upgradeData.ValuesUpdated().AddOnce(EngineLifetime(), BuildBaseStats);
}

/// A copy, because restoring a level saves it again.
std::vector<UpgradeLevelData> SavedLevels(int controllerId) {
  const auto& player = PlayerData::PlayerInGameUpgrades();
  if (controllerId == kPlayerId) return {player.begin(), player.end()};
  const auto& opponents = PlayerData::AIInGameUpgrades();
  // Opponents are kept from side 1 at index 0, so side 2 reads entry 1 and needs a count of at
  // least 2; with fewer it gets no levels.
  return controllerId <= opponents.Count() ? opponents[controllerId - 1].data : std::vector<UpgradeLevelData>();
}

}  // namespace

// The flag is class state and outlives the instance, so a new one would otherwise start with the
// last one's true.
void InGameUpgradeManager::OnAwake() { ClassState<State>().initialized = false; }

void InGameUpgradeManager::LoadDefinitions() {
  ClassState<State>().upgradeData.Initialize(_fields.defaultValueJson, {this, OnDefinitionsLoaded});
}

std::span<const UpgradeDatum> InGameUpgradeManager::Definitions() {
  return ClassState<State>().upgradeData.GetUpgradeData();
}

void InGameUpgradeManager::InitializeStats(bool newGame, std::span<const Difficulty> players) {
  if (newGame) {
    StartNewGame(players);
  } else {
    LoadGame();
  }
  // Set before the event, so that a listener that asks `Initialized` gets true.
  ClassState<State>().initialized = true;
  InitializationComplete().Invoke();
}

bool InGameUpgradeManager::Initialized() { return ClassState<State>().initialized; }

Event<>& InGameUpgradeManager::InitializationComplete() { return ClassState<State>().initializationComplete; }

void InGameUpgradeManager::StartNewGame(std::span<const Difficulty> players) {
  const int count = static_cast<int>(players.size());
  // The copies must exist first: the permanent upgrades are applied to what `FindStat` returns,
  // and a side without copies would be skipped silently.
  CloneStats(count);
  OutOfGameUpgradeManager::Instance()->CloneStats(players);
  PlayerData::StartNewGame(count);
}

void InGameUpgradeManager::LoadGame() {
  const int count = PlayerData::CurrentPlayerCount();
  CloneStats(count);
  for (int id = 0; id < count; ++id) {
    for (const UpgradeLevelData& saved : SavedLevels(id)) {
      // A saved key that the present table does not define is passed over.
      if (const Ref<UpgradeStat> stat = FindStat(id, saved.upgradeKey)) stat->SetLevel(saved.upgradeLevel);
    }
  }
}

void InGameUpgradeManager::CloneStats(int controllerCount) {
  _controllerStats.clear();
  for (int id = 0; id < controllerCount; ++id) {
    // Taken anew for each side, since growing the vector may move the sets already in it.
    UpgradeDictionary& stats = _controllerStats.emplace_back();
    for (const auto& [key, base] : ClassState<State>().baseStats) stats.Add(key, base->Clone(id));
  }
}

const UpgradeDictionary* InGameUpgradeManager::GetControllerStats(int controllerId) const {
  return controllerId >= 0 && controllerId < std::ssize(_controllerStats) ? &_controllerStats[controllerId] : nullptr;
}

Ref<UpgradeStat> InGameUpgradeManager::FindStat(int controllerId, std::string_view key) const {
  const UpgradeDictionary* stats = GetControllerStats(controllerId);
  const auto* stat = stats != nullptr ? stats->TryGetValue(key) : nullptr;
  return stat != nullptr ? stat->get() : nullptr;
}

float InGameUpgradeManager::GetStatWithId(int controllerId, std::string_view key) const {
  const Ref<UpgradeStat> stat = FindStat(controllerId, key);
  return stat ? stat->Value() : kMissingStat;
}

Ref<const UpgradeStat> InGameUpgradeManager::GetUpgrade(std::string_view key) {
  return ClassState<State>().baseStats[key].get();
}

std::vector<Ref<const UpgradeStat>> InGameUpgradeManager::GetAllUpgrades() {
  std::vector<Ref<const UpgradeStat>> stats;
  for (const auto& stat : ClassState<State>().baseStats.Values()) stats.emplace_back(stat.get());
  return stats;
}

std::optional<UpgradeDatum> InGameUpgradeManager::GetUpgradeData(std::string_view key) {
  return ClassState<State>().upgradeData.GetUpgradeData(key);
}

void InGameUpgradeManager::AddUpgradeData(std::string_view key) {
  ClassState<State>().upgradeData.AddUpgradeDatum(key);
}

void InGameUpgradeManager::SaveData() { ClassState<State>().upgradeData.Reorder(); }

void InGameUpgradeManager::LoadData() const { ClassState<State>().upgradeData.LoadData(_fields.defaultValueJson); }

}  // namespace game_data
