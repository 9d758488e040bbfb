#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace battle {

/// Whether, of all colliders on those layers, the first that the main camera sees at that point is the object's.
bool TapHits(Vec2 screenPosition, const SceneObject& object, LayerMask layers);

}  // namespace battle
