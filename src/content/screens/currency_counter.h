#pragma once

#include "content/layer.h"
#include "engine/ui/rect_transform.h"
#include "game_data/value_sets.h"

namespace content {

/// From a panel's upper edge to the middle of the row that its counters are in.
inline constexpr float kTopRow = -82;

/// The player's gold in the parent's upper left corner, or the diamonds in its upper right.
/// The element that it gives is the one to pass to `LiftAboveDim`, or to fly coins to.
SceneObject& AddCurrencyCounter(SceneObject& parent, game_data::CurrencyType currency);

}  // namespace content
