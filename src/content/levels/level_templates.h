#pragma once

#include <string>
#include <vector>

#include "content/battle/side.h"
#include "content/layer.h"
#include "content/levels/level_data.h"

namespace content {

/// The names of assets/data/levels.json: the battle levels in the order of play. Throws `AssetError`.
const std::vector<std::string>& LevelList();

/// The battlefield, under a root that the level host can run.
void BuildBattleLevel(SceneObject& level, const LevelData& data, const SideOptions& options = {});

/// Reads every listed level that has no template yet and adds one, after the battle's resources. Throws `AssetError`.
void AddLevelTemplates();

}  // namespace content
