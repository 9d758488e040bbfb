#pragma once

#include "content/layer.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Stands a king on that place, in his side's colour and with his speech bubble.
void BuildKing(SceneObject& place, Color color);

}  // namespace content
