/*
 * Holds the definitions of the in-battle stats, from the built-in table first and then from the
 * service's if one arrives, and lets tools look up, add and sort them.
 */
#include "game_data/upgrades/upgrade_data.h"

#include <algorithm>

#include "engine/core/ascii.h"

namespace game_data {

void UpgradeData::Initialize(const std::string& defaultValues, const Action& onComplete) {
  if (IsInitialized()) return;
  LoadData(defaultValues);
  onComplete();
  // Comes last, since it may adopt a delivered table at once: `onComplete` has to see the built-in
  // one and subscribe to `_valuesUpdated` before that event is raised.
  _inGameStats.emplace("InGameStats", defaultValues, [this](std::string_view json) { OnRemoteDataUpdated(json); });
}

void UpgradeData::LoadData(std::string_view json) { _upgrades = ParseInGameTable(json).upgrades; }

std::optional<UpgradeDatum> UpgradeData::GetUpgradeData(std::string_view key) const {
  const auto found = std::ranges::find(_upgrades, key, &UpgradeDatum::key);
  return found != _upgrades.end() ? std::optional(*found) : std::nullopt;
}

void UpgradeData::AddUpgradeDatum(std::string_view key) {
  if (GetUpgradeData(key)) return;
  _upgrades.push_back({.key = std::string(key), .maxLevel = 30, .baseStat = 10});
  Reorder();
}

void UpgradeData::Reorder() {
  std::ranges::stable_sort(_upgrades, [](const UpgradeDatum& a, const UpgradeDatum& b) {
    return std::ranges::lexicographical_compare(a.key, b.key, {}, ToLower, ToLower);
  });
}

void UpgradeData::OnRemoteDataUpdated(std::string_view json) {
  // A refused table throws here, so neither the flag nor the event reports it.
  LoadData(json);
  _isRemoteDataUpdated = true;
  _valuesUpdated.Invoke();
}

}  // namespace game_data
