/*
 * Sets up battles in three steps that must run in this order. `AddBattleResources` registers the
 * data, layers and templates, `BuildBattleSystems` makes the objects that serve every battle, and
 * `BuildBattlefield` fills one level. The later steps look up what the first has registered, such
 * as the stats for the upgrade managers, the layers of areas and castles, and the template of a
 * castle's fall.
 */
#include "content/battle/battlefield.h"

#include <vector>

#include "battle/session/session_controller.h"
#include "battle/session/session_services.h"
#include "content/battle/areas.h"
#include "content/battle/cameras.h"
#include "content/battle/castle.h"
#include "content/battle/environment.h"
#include "content/battle/feedback.h"
#include "content/battle/layers.h"
#include "content/battle/loot.h"
#include "content/battle/opponent.h"
#include "content/battle/ring.h"
#include "content/battle/theme.h"
#include "content/battle/units.h"
#include "engine/scene/scene.h"
#include "foundation/update/game_engine_utility.h"
#include "foundation/update/update_manager.h"
#include "game_data/models/data_assets.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "game_data/upgrades/out_of_game_upgrade_manager.h"

namespace content {

using game_data::DataAssets;

void AddBattleResources() {
  DataAssets::Register();
  AddPolicies();
  SetUpLayers();
  AddWallTemplates();
  AddCastleTemplates();
  AddUnitTemplates();
  AddFeedbackTemplates();
  AddLootTemplates();
  battle::InstallBattleServices();
}

void BuildBattleSystems() {
  SceneObject& systems = Scene::Create("Battle Systems");
  systems.Add<foundation::GameEngineUtility>();
  systems.Add<foundation::UpdateManager>();
  systems.Add<game_data::InGameUpgradeManager>({.defaultValueJson = DataAssets::InGameStats()});
  systems.Add<game_data::OutOfGameUpgradeManager>({.outOfGameDefaultValues = DataAssets::OutOfGameStats()});
  BuildWallResources(systems);
  BuildMainCamera();
  BuildFeedback();
}

// There must be at least one side, and the first must be the player's, since the cameras start
// from its position.
void BuildBattlefield(SceneObject& level, const LevelData& data, const SideOptions& options,
                      std::string_view rewardList) {
  BuildEnvironment(level, data.environment, data.mapSize);
  BuildBattleCameras(level, data.mapSize, data.sides.front().position);
  BuildLootScheduler(level, rewardList);

  SceneObject& session = level.AddChild("Session");
  session.Add<battle::SessionController>({
      .nameColorData = DataAssets::NamesAndColors(),
      .mapData = battle::MapData(data.mapSize),
  });
  // The shades are worked out once from the landscape's theme and shared by all sides.
  const std::vector<Color> ground = FieldShades(ThemeOf(data.environment));
  // Sides and areas become children of the session, which looks for them below its own object.
  for (const SideData& side : data.sides) BuildSide(session, side, ground, options);
  for (const AreaData& area : data.areas) BuildArea(session, area);
}

}  // namespace content
