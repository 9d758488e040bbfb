#pragma once

#include "battle/layer.h"
#include "engine/scene/template.h"

namespace battle {

/// Plays a copy of a particle template from the pool, and hands it back after its duration in real time. Meanwhile
/// it belongs to the level, and goes with that.
SceneObject& PlayPooledEffect(Ref<Template> effect, Vec3 position, Quat rotation = {});

}  // namespace battle
