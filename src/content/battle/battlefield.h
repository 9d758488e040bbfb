#pragma once

#include <string_view>

#include "content/battle/side.h"
#include "content/layer.h"
#include "content/levels/level_data.h"

namespace content {

/// The data assets, templates and physics layers of battles. Once in a run, before the scene is built.
void AddBattleResources();

/// What the scene holds for every battle: the frame relay, the upgrade managers, the main camera and the feedback.
/// The scene adds the touch input and the `ShellServices`; the player data must be loaded before it wakes.
void BuildBattleSystems();

/// Fills a level's root with the landscape, the views, and the session with its sides. Its crates draw from
/// that list of `DataAssets::Rewards`.
void BuildBattlefield(SceneObject& level, const LevelData& data, const SideOptions& options = {},
                      std::string_view rewardList = "Battle");

}  // namespace content
