#pragma once

#include "content/layer.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/scene_object.h"

// What flies about when stone is pushed, struck or broken.

namespace content {

/// Swells up and shrinks away. The caller says how many, where and how fast.
ParticleEffect DustPuffs(float size);
/// A burst of stones that fall and bounce.
ParticleEffect Rubble(int count, float size, float speed);
ParticleEffect Sparks(int count);

/// A chevron that, while it plays, bobs from that point the way that units dropped there would push.
void AddDropMarker(SceneObject& parent, Vec3 position, Vec3 pushDirection);
/// A hidden bar that lights up a wall or a castle side that a drop would push. `size` is its length `along` and its
/// width; its x scale is the length.
SceneObject& AddGlow(SceneObject& parent, Vec3 position, Vec3 along, Vec2 size);

}  // namespace content
