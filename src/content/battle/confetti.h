#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Hangs the confetti in front of the camera, so that it fills the screen wherever that looks.
void BuildConfetti(SceneObject& camera);

}  // namespace content
