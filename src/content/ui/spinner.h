#pragma once

#include "content/layer.h"
#include "engine/ui/rect_transform.h"

namespace content::kit {

/// The wheel that says that something is under way. It turns in real time, for as long as it shows.
SceneObject& AddSpinner(SceneObject& parent, const Placement& placement);

}  // namespace content::kit
