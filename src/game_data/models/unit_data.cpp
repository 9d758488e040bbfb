/*
 * Finds a unit's stats by type and gives each the key under which the in-battle table holds it.
 */
#include "game_data/models/unit_data.h"

#include <algorithm>

#include "game_data/upgrades/in_game_upgrade_manager.h"

namespace game_data {

std::string_view UnitData::GetStatKey(UnitStatType type) const {
  const auto found = std::ranges::find(stats, type, &UnitStat::statType);
  // A view into the stat's own string: it ends with the unit, and calling `SetKeys` again
  // invalidates it.
  return found != stats.end() ? found->dataKey : std::string_view();
}

bool UnitData::HasStatType(UnitStatType type) const {
  return std::ranges::find(stats, type, &UnitStat::statType) != stats.end();
}

void UnitData::SetKeys(bool autoComplete) {
  for (UnitStat& stat : stats) {
    stat.dataKey = name + std::string(NameOf(stat.statType));
    if (autoComplete) InGameUpgradeManager::AddUpgradeData(stat.dataKey);
  }
}

}  // namespace game_data
