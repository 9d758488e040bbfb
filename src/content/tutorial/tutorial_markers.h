#pragma once

#include "app_shell/tutorial/gesture_hands.h"
#include "app_shell/tutorial/gliding_hand.h"
#include "content/layer.h"

namespace content {

/// What the tutorial's steps show on the screen besides the hints. All of it starts hidden.
struct TutorialMarkers {
  Ref<app_shell::GlidingHand> hand;
  Ref<app_shell::GestureHands> gestureHands;
  /// Above the first wall to push, and above the last.
  Ref<SceneObject> pushArrow;
  Ref<SceneObject> attackArrow;
  /// Above the first giant.
  Ref<SceneObject> giantArrow;
};

TutorialMarkers BuildTutorialMarkers(SceneObject& level);

}  // namespace content
