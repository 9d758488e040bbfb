#pragma once

#include "app_shell/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

/// Draws the eye: the element swells twice from its usual size.
inline Tween Pulse(Lifetime owner, SceneObject& element) {
  constexpr float kScale = 1.2f;
  constexpr float kSeconds = 0.3f;
  element.SetLocalScale(Vec3(1));  // An earlier pulse may have been cut short.
  return tween::Scale(owner, element, kScale, kSeconds).SetEase(Ease::Flash).SetLoops(2, Loop::BackAndForth);
}

}  // namespace app_shell
