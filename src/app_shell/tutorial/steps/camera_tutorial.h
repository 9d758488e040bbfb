#pragma once

#include "app_shell/tutorial/gesture_hands.h"
#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Hands the camera to the player, and teaches dragging, pinching and twisting it.
class CameraTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<GestureHands> gestureHands;
  };

  explicit CameraTutorial(Fields fields) : BaseTutorial(fields.step), _gestureHands(fields.gestureHands) {}

  void Dispose() override;

 private:
  Routine Execute() override;

  Ref<GestureHands> _gestureHands;
};

}  // namespace app_shell
