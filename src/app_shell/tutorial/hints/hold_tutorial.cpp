/*
 * Plays the press, the swelling spot and the release as one endless sequence.
 */
#include "app_shell/tutorial/hints/hold_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void HoldTutorial::AnimateHand(float speedMultiplier) {
  constexpr float kPressedScale = 0.9f;
  constexpr float kSwollenScale = 1.5f;
  constexpr float kPressSeconds = 0.9f;
  constexpr float kHoldSeconds = 0.5f;
  constexpr float kReleaseSeconds = 0.6f;
  // A higher multiplier shortens each scaling, but not the hold: one round takes 2.9 seconds at
  // speed 1 and 1.7 at speed 2. The multiplier must not be zero.
  const auto scale = [&](SceneObject& part, float to, float seconds) {
    return tween::Scale(Showing(), part, to, seconds / speedMultiplier).SetEase(Ease::Linear);
  };
  // The hint can close in mid-swell, and `Animate` resets only the hand's scale.
  _holdPoint->SetLocalScale(Vec3(1));
  tween::Sequence(Showing())
      .Append(scale(HandImage(), kPressedScale, kPressSeconds))
      .Append(scale(*_holdPoint, kSwollenScale, kPressSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(scale(HandImage(), 1, kReleaseSeconds))
      .Join(scale(*_holdPoint, 1, kReleaseSeconds))
      .SetLoops(Tween::kForever);
}

}  // namespace app_shell
