#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The hint overlay with all its views, on a layer that fills the display.
void BuildHintOverlay(SceneObject& layer);

}  // namespace content
