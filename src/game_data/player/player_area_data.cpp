/*
 * Counts one side's areas by kind, with written counts going to the shared live dictionary and
 * hiding the stored ones.
 */
#include "game_data/player/player_area_data.h"

#include <algorithm>

#include "engine/core/saturating_add.h"

namespace game_data {

PlayerAreaData::PlayerAreaData(int controllerId) : _controllerId(controllerId) {
  for (const auto& [name, type] : kAreaNames) _areaData.push_back({.areaType = type});
}

int PlayerAreaData::GetCount(AreaType type) const {
  if (const int* count = _areaCounts->TryGetValue(type)) return *count;
  // Searched from the back, so the last entry counts if a stored record lists a kind twice.
  const auto stored = std::ranges::find(_areaData.rbegin(), _areaData.rend(), type, &AreaData::areaType);
  return stored != _areaData.rend() ? stored->count : 0;
}

// From a count of 2, adding -5 asks for -3, which `SetCount` raises to 0. The saturating sum keeps
// a huge amount from overflowing.
void PlayerAreaData::AddCount(AreaType type, int amount) { SetCount(type, SaturatingAdd(GetCount(type), amount)); }

void PlayerAreaData::SetCount(AreaType type, int count) { _areaCounts->Set(type, std::max(0, count)); }

}  // namespace game_data
