#pragma once

#include <vector>

#include "app_shell/tutorial/steps/base_tutorial.h"
#include "content/tutorial/tutorial_data.h"

namespace content {

/// Adds the steps to a level whose battlefield stands, and gives them in the order of play.
std::vector<Ref<app_shell::BaseTutorial>> BuildTutorialSteps(SceneObject& level, const TutorialData& data);

}  // namespace content
