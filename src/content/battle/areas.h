#pragma once

#include "content/levels/level_data.h"
#include "engine/scene/scene_object.h"

namespace content {

/// A capture area with its model, sign, label and progress ring. The session finds it below its own object.
SceneObject& BuildArea(SceneObject& session, const AreaData& data);

}  // namespace content
