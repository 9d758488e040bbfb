#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The lens of the battle's views, in degrees from bottom to top. An enlarged ring gets a wider one.
inline constexpr float kBattleFieldOfView = 66;

/// The scene's one real camera, with the confetti that hangs in front of it.
void BuildMainCamera();

/// The five views of a battle, and the rig that switches between them. Until its first switch the top view shows.
void BuildBattleCameras(SceneObject& level, Vec3 mapSize, Vec3 playerPosition);

}  // namespace content
