#pragma once

#include "app_shell/tutorial/steps/move_units_tutorial.h"

namespace app_shell {

/// Has the player bring more units to a wall that is on the move. It also ends when the wall gets out of reach.
class CollectNewUnitTutorial final : public MoveUnitsTutorial {
 public:
  struct Fields {
    MoveUnitsTutorial::Fields move;
    Ref<SceneObject> cameraPosition;
  };

  explicit CollectNewUnitTutorial(Fields fields)
      : MoveUnitsTutorial(fields.move), _cameraPosition(fields.cameraPosition) {}

 private:
  Routine Execute() override;
  Routine Introduce();
  /// Whether the wall has gained a pusher since it was last asked.
  bool CheckWallPusherCount();

  Ref<SceneObject> _cameraPosition;
  size_t _previousPusherCount = 0;
};

}  // namespace app_shell
