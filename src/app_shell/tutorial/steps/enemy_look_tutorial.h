#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Shows the opponent's castle, freezes all walls, and opens the player's castle for business.
class EnemyLookTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<SceneObject> enemyCameraPosition;
  };

  explicit EnemyLookTutorial(Fields fields)
      : BaseTutorial(fields.step), _enemyCameraPosition(fields.enemyCameraPosition) {}

 private:
  Routine Execute() override;

  Ref<SceneObject> _enemyCameraPosition;
};

}  // namespace app_shell
