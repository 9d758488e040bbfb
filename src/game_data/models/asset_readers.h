#pragma once

#include <string>

#include "engine/storage/asset_field.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/models/icon_match_data.h"
#include "game_data/models/identity_data.h"
#include "game_data/models/unit_data.h"
#include "game_data/rewards/reward.h"
#include "game_data/upgrades/upgrade_tables.h"

// What each file of assets/data/ holds, for `ReadAsset`.

namespace game_data {

/// In the order of the file.
template <class T>
using Named = foundation::SerializableDictionary<std::string, T>;

struct SideIdentities {
  Named<EnemyData> kings;
  Named<ColorData> colors;
};

Named<UnitData> ReadUnits(const AssetField& root);
Named<IconMatchData> ReadIconTables(const AssetField& root);
SideIdentities ReadSides(const AssetField& root);
/// The unit kinds must have been registered.
Named<RewardList> ReadRewardLists(const AssetField& root);

/// The game's own upgrade tables must spell out every member and have no other, which the service's need not.
InGameRoot ReadInGameTable(const AssetField& root);
OutOfGameRoot ReadOutOfGameTable(const AssetField& root);

}  // namespace game_data
