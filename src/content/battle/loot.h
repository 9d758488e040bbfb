#pragma once

#include <string_view>

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The crates that the reward lists name: "LootBoxes/GoldBox", "DiamondBox" and "UnitBox".
void AddLootTemplates();

/// The level's crate scheduler, which draws from that list of `DataAssets::Rewards`.
void BuildLootScheduler(SceneObject& level, std::string_view rewardList);

}  // namespace content
