#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"
#include "game_data/layer.h"

namespace game_data {

/// The saved level of one in-battle stat.
struct UpgradeLevelData {
  bool operator==(const UpgradeLevelData&) const = default;

  std::string upgradeKey;
  int upgradeLevel = 0;

  static constexpr std::tuple kJsonFields{JsonField{"UpgradeKey", &UpgradeLevelData::upgradeKey},
                                          JsonField{"UpgradeLevel", &UpgradeLevelData::upgradeLevel}};
};

/// The saved levels of one opponent.
struct AIUpgradeLevelData {
  std::vector<UpgradeLevelData> data;

  static constexpr std::tuple kJsonFields{JsonField{"Data", &AIUpgradeLevelData::data}};
};

}  // namespace game_data
