/*
 * Registers the tutorial as a level template under the path that `InGameController` forms from its
 * name.
 */
#include "content/tutorial/tutorial_level.h"

#include "app_shell/flow/in_game_controller.h"
#include "content/battle/theme.h"
#include "content/battle/units.h"
#include "content/tutorial/tutorial_battlefield.h"
#include "content/tutorial/tutorial_steps.h"
#include "engine/scene/resources.h"

namespace content {

void AddTutorialTemplate() {
  constexpr std::string_view kName = app_shell::InGameController::kTutorialLevel;
  const std::string path = app_shell::InGameController::LevelPath(kName);
  // Checked before the file is read, so a path that already has its template costs no second
  // reading.
  if (Resources::LoadTemplate(path)) return;
  Resources::AddTemplate(path, [data = LoadTutorial(kName)](SceneObject& level) {
    // The battlefield goes first, because the steps look up its camera, player and walls.
    BuildTutorialBattlefield(level, data);
    level.Add<app_shell::TutorialLevelBehaviour>({
        .level = {.skybox = SkyOf(data.level.environment)},
        .unitToSpawn = GruntTemplate(),
        .tutorials = BuildTutorialSteps(level, data),
    });
  });
}

}  // namespace content
