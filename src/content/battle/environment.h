#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace battle {
enum class EnvironmentTypes;
}

namespace content {

/// The ground with its collider, and the landscape around a map of that size.
void BuildEnvironment(SceneObject& level, battle::EnvironmentTypes type, Vec3 mapSize);

}  // namespace content
