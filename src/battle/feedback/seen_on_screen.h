#pragma once

#include <optional>

#include "battle/layer.h"
#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace battle {

/// The upright box around what an element of a world canvas and its children show, in pixels, as the main camera
/// sees them. Empty if nothing of it is in front of the camera.
std::optional<Rect> SeenOnScreen(const SceneObject& element);

}  // namespace battle
