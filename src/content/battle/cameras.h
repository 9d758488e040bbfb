#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The lens of every battle view, so that one can take over from another unseen. In degrees from bottom to top.
inline constexpr float kBattleFieldOfView = 66;

/// The scene's one real camera, with the confetti that hangs in front of it.
void BuildMainCamera();

/// The five views of a battle, and the rig that switches between them. Until its first switch the top view shows.
void BuildBattleCameras(SceneObject& level, Vec3 mapSize, Vec3 playerPosition);

}  // namespace content
