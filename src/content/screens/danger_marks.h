#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The warnings of the player's walls that are about to crush the castle. They cover the panel, and are drawn over the
/// popups.
void BuildDangerMarks(SceneObject& panel);

}  // namespace content
