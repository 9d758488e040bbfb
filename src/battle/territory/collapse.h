#pragma once

#include <functional>

#include "battle/layer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace battle {

/// Lets the component's object tremble and sink that far into the ground. It trembles until the tween is killed.
Tween Collapse(Component& masonry, float depth, std::function<void()> onSunk);

}  // namespace battle
