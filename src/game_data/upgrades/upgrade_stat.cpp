/*
 * Raises a stat's value and level together and notes the level in the player's data. LevelUp takes
 * the next value, saves if asked and then raises UpgradeLeveledUp; SetLevel replays those steps
 * from the base value, so a saved level is enough to restore the stat. The controller id decides
 * whose list Save writes to.
 */
#include "game_data/upgrades/upgrade_stat.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "game_data/player/player_data.h"

namespace game_data {
namespace {

struct State {
  Event<UpgradeStat&> upgradeLeveledUp;
};

void SaveForPlayer(UpgradeLevelData entry) {
  auto& saved = PlayerData::PlayerInGameUpgrades();
  const auto earlier = std::ranges::find(saved, entry.upgradeKey, &UpgradeLevelData::upgradeKey);
  if (earlier != saved.end()) saved.RemoveAt(static_cast<int>(earlier - saved.begin()));
  saved.Add(std::move(entry));
}

void SaveForOpponent(int index, UpgradeLevelData entry) {
  auto& opponents = PlayerData::AIInGameUpgrades();
  if (index >= opponents.Count()) return;
  AIUpgradeLevelData saved = opponents[index];
  const auto earlier = std::ranges::find(saved.data, entry.upgradeKey, &UpgradeLevelData::upgradeKey);
  if (earlier != saved.data.end()) saved.data.erase(earlier);
  saved.data.push_back(std::move(entry));
  opponents.Set(index, std::move(saved));
}

}  // namespace

UpgradeStat::UpgradeStat(UpgradeDatum data, int controllerId) : _controllerId(controllerId) {
  if (data.key.empty()) {
    Log::Error("UpgradeData does not contain a key!");
    // Level and highest level both stay 0, so LevelUp counts the stat as finished and does
    // nothing.
    return;
  }
  _data = std::move(data);
  _value = _inGameBaseStat = std::clamp(_data.baseStat, -ValueModifier::kLimit, ValueModifier::kLimit);
  _level = 1;
}

std::unique_ptr<UpgradeStat> UpgradeStat::Clone(int controllerId) const {
  auto clone = std::make_unique<UpgradeStat>(_data, controllerId);
  // The constructor starts over at level 1 from the table's base, so the present numbers are
  // copied over it.
  clone->_inGameBaseStat = _inGameBaseStat;
  clone->_value = _value;
  clone->_level = _level;
  return clone;
}

float UpgradeStat::GetNextLevelValue() const {
  return IsMaxLevel() ? _value : Modified(_value, _data.inGameStatModifiers);
}

void UpgradeStat::LevelUp(bool save) {
  if (IsMaxLevel()) return;
  // Must come before the increment: with a highest level of 5, going from 4 to 5 first would make
  // GetNextLevelValue return the old value.
  _value = GetNextLevelValue();
  ++_level;
  if (save) Save();
  UpgradeLeveledUp().Invoke(*this);
}

void UpgradeStat::SetLevel(int level) {
  _value = _inGameBaseStat;
  _level = 1;
  while (_level < level && !IsMaxLevel()) LevelUp(false);
  // One save serves the whole climb, though each step raises the event; SetLevel(1) raises none.
  Save();
}

void UpgradeStat::SetIngameBaseStat(ValueModifier outModifier) {
  outModifier.ApplyModifier(_inGameBaseStat);
  _value = _inGameBaseStat;
}

void UpgradeStat::Save() const {
  if (_controllerId == kPlayerId) {
    SaveForPlayer({_data.key, _level});
  } else {
    // Opponent 1 is entry 0 of the opponents' list.
    SaveForOpponent(_controllerId - 1, {_data.key, _level});
  }
}

Event<UpgradeStat&>& UpgradeStat::UpgradeLeveledUp() { return ClassState<State>().upgradeLeveledUp; }

}  // namespace game_data
