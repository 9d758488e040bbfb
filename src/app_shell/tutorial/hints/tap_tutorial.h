#pragma once

#include "app_shell/tutorial/hints/tutorial_base.h"

namespace app_shell {

/// A pulsing hand, which any press ends.
class TapTutorial : public TutorialBase {
 public:
  explicit TapTutorial(Fields fields) : TutorialBase(fields) {}

 private:
  void AnimateHand(float speedMultiplier) final;
  void Listen() override { FinishOnPress(); }
};

// These differ from a tap only in their artwork.
using MoveUnitTutorial = TapTutorial;
using MoveCastleTutorial = TapTutorial;

/// A pulsing hand that stays until it is stopped.
class TapCastleTutorial final : public TapTutorial {
 public:
  using TapTutorial::TapTutorial;

 private:
  void Listen() override {}
};

/// A hint for two fingers. It also ends on the mouse gestures that stand for them, which press nothing.
class GestureTutorial final : public TapTutorial {
 public:
  using TapTutorial::TapTutorial;

 private:
  void Update() override;
};

}  // namespace app_shell
