/*
 * Registers a template for each battle level by its path. Every file is read at registration and
 * its data kept in the template's builder, so a bad level fails then and not when it is played.
 */
#include "content/levels/level_templates.h"

#include "app_shell/flow/duncrest_level_behaviour.h"
#include "app_shell/flow/in_game_controller.h"
#include "content/battle/battlefield.h"
#include "content/battle/theme.h"
#include "content/models/model_parts.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

std::vector<std::string> ReadLevelList() {
  return ReadAsset("assets/data/levels.json", [](const AssetField& root) {
    std::vector<std::string> names = root["levels"].List<std::string>();
    // An empty list would leave the game without a battle level to open.
    if (names.empty()) root["levels"].Refuse("must name at least one level");
    return names;
  });
}

}  // namespace

const std::vector<std::string>& LevelList() { return Shared<ReadLevelList>(); }

void BuildBattleLevel(SceneObject& level, const LevelData& data, const SideOptions& options) {
  BuildBattlefield(level, data, options);
  level.Add<app_shell::DuncrestLevelBehaviour>({.skybox = SkyOf(data.environment)});
}

void AddLevelTemplates() {
  for (const std::string& name : LevelList()) {
    const std::string path = app_shell::InGameController::LevelPath(name);
    if (Resources::LoadTemplate(path)) continue;  // A level may be listed twice.
    // No options are passed, so listed levels get the usual player and a popup that also upgrades.
    Resources::AddTemplate(path, [data = LoadLevel(name)](SceneObject& level) { BuildBattleLevel(level, data); });
  }
}

}  // namespace content
