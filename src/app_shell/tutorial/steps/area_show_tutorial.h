#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Flies the camera to a capture area, and back.
class AreaShowTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<SceneObject> areaCamTransform;
  };

  explicit AreaShowTutorial(Fields fields) : BaseTutorial(fields.step), _areaCamTransform(fields.areaCamTransform) {}

 private:
  Routine Execute() override;

  Ref<SceneObject> _areaCamTransform;
};

}  // namespace app_shell
