#pragma once

#include <string>
#include <vector>

#include "content/layer.h"

namespace content {

/// The names of assets/data/levels.json: the battle levels in the order of play. Throws `AssetError`.
const std::vector<std::string>& LevelList();

/// Reads every listed level and adds its template, after the battle's resources. Throws `AssetError`.
void AddLevelTemplates();

}  // namespace content
