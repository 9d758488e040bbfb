#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Takes the camera back from wherever the player has moved it, so that the next step finds its wall in view.
class ReturnCameraTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<SceneObject> cameraPosition;
  };

  explicit ReturnCameraTutorial(Fields fields) : BaseTutorial(fields.step), _cameraPosition(fields.cameraPosition) {}

 private:
  Routine Execute() override;

  Ref<SceneObject> _cameraPosition;
};

}  // namespace app_shell
