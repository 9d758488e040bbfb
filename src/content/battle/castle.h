#pragma once

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The pooled effect of a castle's fall.
void AddCastleTemplates();
/// At the side's origin, with its door to the south and an empty child "KingPlace" on top of the keep.
/// The player's reports whether it is in view.
SceneObject& BuildCastle(SceneObject& side, bool isPlayer);

}  // namespace content
