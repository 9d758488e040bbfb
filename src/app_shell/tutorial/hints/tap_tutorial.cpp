#include "app_shell/tutorial/hints/tap_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void TapTutorial::AnimateHand(float speedMultiplier) {
  constexpr float kPressedScale = 0.8f;
  constexpr float kSeconds = 0.6f;
  tween::Scale(Showing(), HandImage(), kPressedScale, kSeconds / speedMultiplier)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, Loop::BackAndForth);
}

void GestureTutorial::Update() {
  // Not one that is still under way from the hint before.
  if (Input::IsMouseGesture() && Input::Touches().front().phase == TouchPhase::Began) OnFinish();
}

}  // namespace app_shell
