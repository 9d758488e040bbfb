#pragma once

#include "content/layer.h"
#include "engine/ui/rect_transform.h"
#include "game_data/value_sets.h"

namespace content {

/// The player's gold or diamonds, in a pill of `kit::kCounterSize` centred that far from a point of the parent.
/// The element that it gives is the one to pass to `LiftAboveDim`, or to fly coins to.
SceneObject& AddCurrencyCounter(SceneObject& parent, game_data::CurrencyType currency, Vec2 anchor, Vec2 position);

}  // namespace content
