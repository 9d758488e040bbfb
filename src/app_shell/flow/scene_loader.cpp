/*
 * Polls an asynchronous scene load once per physics step, feeds its progress to the bar, and lets
 * the scene activate only after the loading screen is hidden.
 */
#include "app_shell/flow/scene_loader.h"

#include "engine/time/time.h"

namespace app_shell {

void SceneLoader::ToggleLoadingScreen(bool toggle) const {
  SetProgressValue(0);
  _fields.loadingScreen->SetActive(toggle);
}

Routine SceneLoader::Load(int sceneIndex) {
  ToggleLoadingScreen(true);
  const std::shared_ptr<SceneLoad> load = Scene::LoadAsync(sceneIndex);
  load->allowActivation = false;
  while (!load->isDone) {
    // Time is counted in fixed steps, one per pass, not read from a clock.
    _loadingTime += Time::kPhysicsStep;
    SetProgressValue(load->progress);
    if (load->progress >= SceneLoad::kReady) break;
    co_await PhysicsStep();
  }
  Log::Info("Loaded in {} seconds", _loadingTime);
  ToggleLoadingScreen(false);
  load->allowActivation = true;
}

}  // namespace app_shell
