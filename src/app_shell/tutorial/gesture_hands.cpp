/*
 * Loops two hand images between points placed in the scene. Both gestures go through `Reset`
 * first, so switching from one to the other never leaves two tweens on the same image.
 */
#include "app_shell/tutorial/gesture_hands.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void GestureHands::OnAttached() {
  // Must come before `Reset`, which writes these positions back to the images and would otherwise
  // move them to zero.
  for (size_t index = 0; index < _hands.size(); ++index) {
    _initialPositions[index] = _hands[index].image->LocalPosition();
  }
  Reset();
}

void GestureHands::ShowPinch() {
  constexpr float kSeconds = 1;
  Reset();
  for (const Hand& hand : _hands) {
    hand.image->SetActive(true);
    tween::LocalMove(_gesture, hand.image, hand.zoomPoint->LocalPosition(), kSeconds)
        .SetLoops(Tween::kForever, Loop::BackAndForth);
  }
}

void GestureHands::ShowTwist() {
  constexpr float kSeconds = 2;
  Reset();
  for (const Hand& hand : _hands) {
    hand.image->SetActive(true);
    // The last point is the image's own place, which `Reset` has just restored, so the path closes
    // before it is played backwards.
    std::vector path{hand.zoomPoint->LocalPosition(), hand.rotatePoint->LocalPosition(), hand.image->LocalPosition()};
    tween::LocalPath(_gesture, hand.image, std::move(path), kSeconds).SetLoops(Tween::kForever, Loop::BackAndForth);
  }
}

void GestureHands::Reset() {
  _gesture.Renew();
  for (size_t index = 0; index < _hands.size(); ++index) {
    _hands[index].image->SetActive(false);
    _hands[index].image->SetLocalPosition(_initialPositions[index]);
  }
}

}  // namespace app_shell
