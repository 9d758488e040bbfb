#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

// The parts of the battle panel that take the camera somewhere.

namespace content {

/// The pins of the fights out of view. They keep clear of the panel's upper corners, and of the castle button.
void BuildCombatPins(SceneObject& panel);
/// In the lower right corner.
void BuildCastleButton(SceneObject& panel);

}  // namespace content
