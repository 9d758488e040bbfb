#pragma once

#include "app_shell/layer.h"
#include "engine/ui/image.h"
#include "foundation/core/singleton_behaviour.h"

namespace app_shell {

/// Loads a scene behind a loading screen with a progress bar; on starting, the game's first one.
class SceneLoader final : public foundation::SingletonBehaviour<SceneLoader> {
 public:
  struct Fields {
    Ref<SceneObject> loadingScreen;
    Ref<Image> progressBar;
  };

  explicit SceneLoader(Fields fields) : _fields(fields) {}

  void LoadScene(int sceneIndex) { StartRoutine(Load(sceneIndex)); }
  void SetProgressValue(float value) const { _fields.progressBar->SetFillAmount(value); }
  /// Also empties the bar.
  void ToggleLoadingScreen(bool toggle) const;

 private:
  void OnAwake() override { SetProgressValue(0); }
  void Start() override { LoadScene(0); }

  Routine Load(int sceneIndex);

  Fields _fields;
  /// Seconds, summed over all loads.
  float _loadingTime = 0;
};

}  // namespace app_shell
