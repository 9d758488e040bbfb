#pragma once

#include "content/layer.h"
#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace content::kit {

/// The wheel that says that something is under way. It turns in real time, for as long as it shows.
SceneObject& AddSpinner(SceneObject& parent, const Placement& placement);
/// A slowly turning sunburst, to stand behind something grand.
void AddRays(SceneObject& parent, const Placement& placement, Color tint);

}  // namespace content::kit
