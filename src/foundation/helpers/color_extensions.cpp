#include "foundation/helpers/color_extensions.h"

#include "engine/tween/tween.h"

namespace foundation {

TweenSequence DOGradientColor(Lifetime owner, Graphic& target, std::span<const GradientKey> gradient, float duration) {
  const TweenSequence sequence = tween::Sequence(owner);
  sequence.SetTarget(target);
  if (!gradient.empty() && gradient.front().time <= 0) {
    target.SetColor(gradient.front().color);
    gradient = gradient.subspan(1);
  }
  float reached = 0;
  for (const GradientKey& key : gradient) {
    // Compares addresses and not values, so an earlier key equal to the last keeps its own time.
    const float time = &key == &gradient.back() ? 1 : key.time;
    sequence.Append(tween::Tint(owner, target, key.color, (time - reached) * duration).SetEase(Ease::Linear));
    reached = time;
  }
  return sequence;
}

}  // namespace foundation
