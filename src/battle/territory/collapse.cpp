/*
 * Runs a shake of the scale and a downward move side by side in one sequence.
 */
#include "battle/territory/collapse.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {

Tween Collapse(Component& masonry, float depth, std::function<void()> onSunk) {
  constexpr float kTrembleStrength = 0.1f;
  constexpr float kTrembleSeconds = 0.4f;
  constexpr float kSinkSeconds = 0.5f;
  SceneObject& object = masonry.Object();
  const Tween tremble = tween::ShakeScale(masonry, object, kTrembleStrength, kTrembleSeconds);
  const Tween sink = tween::Move(masonry, object, object.Position() - kUp * depth, kSinkSeconds);
  // The endless tremble keeps the sequence from finishing, so `onSunk` hangs on the sinking alone
  // and its caller has to kill the returned tween.
  return tween::Sequence(masonry)
      .Join(tremble.SetLoops(Tween::kForever, Loop::BackAndForth))
      .Join(sink.OnComplete(std::move(onSunk)));
}

}  // namespace battle
