#pragma once

#include "app_shell/tutorial/hints/tutorial_base.h"

namespace app_shell {

/// A hand that presses and stays while a spot swells under it. Any press ends it.
class HoldTutorial final : public TutorialBase {
 public:
  struct Fields {
    TutorialBase::Fields view;
    Ref<SceneObject> holdPoint;
  };

  explicit HoldTutorial(Fields fields) : TutorialBase(fields.view), _holdPoint(fields.holdPoint) {}

 private:
  void AnimateHand(float speedMultiplier) override;
  void Listen() override { FinishOnPress(); }

  Ref<SceneObject> _holdPoint;
};

}  // namespace app_shell
