#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphic.h"
#include "foundation/layer.h"

namespace foundation {

constexpr Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }

struct GradientKey {
  /// From 0 to 1.
  float time = 0;
  Color color;
};

/// Takes a text's colour through the keys, which are in order of time. A first key at 0 is set at once, and the last
/// is reached at the end whatever its time.
TweenSequence DOGradientColor(Lifetime owner, Graphic& target, std::span<const GradientKey> gradient, float duration);

}  // namespace foundation
