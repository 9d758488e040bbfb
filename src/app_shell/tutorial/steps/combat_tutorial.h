#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Lets the walls go at any speed and makes the player's strong enough to win. It lasts until the battle ends.
class CombatTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<battle::CityWall> cityWall;
    /// Stands out of sight, and belongs to no side.
    Ref<battle::PusherBehaviour> pusherToAdd;
    int addingPusherCount = 0;
    /// Whether the camera flies to the final position, or is left to the player.
    bool staticCamera = false;
    Ref<SceneObject> finalCameraPosition;
  };

  explicit CombatTutorial(Fields fields) : BaseTutorial(fields.step), _fields(fields) {}

 private:
  Routine Execute() override;

  Fields _fields;
};

}  // namespace app_shell
