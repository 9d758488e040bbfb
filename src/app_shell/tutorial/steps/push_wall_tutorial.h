#pragma once

#include "app_shell/tutorial/gesture_hands.h"
#include "app_shell/tutorial/gliding_hand.h"
#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Makes one wall the only one that drops can push, and waits for its first pusher.
class PushWallTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<battle::CityWall> cityWall;
    Ref<GlidingHand> customHand;
    /// Whether the pushers stay at work for the next step.
    bool keepsPushers = false;
    /// Only for the last step, which hands the camera over, showing these hands, and leaves the rest to the battle.
    Ref<GestureHands> gestureHands;
  };

  explicit PushWallTutorial(Fields fields) : BaseTutorial(fields.step), _fields(fields) {}

  void Dispose() override;

 private:
  Routine Execute() override;
  Routine HandOverCamera();

  Fields _fields;
};

}  // namespace app_shell
