/*
 * Latches destruction and conquest, so that each takes effect once until `Initialize` clears both
 * flags; the first `Destroy` starts the collapse and hands it a callback that runs the virtual
 * `Dispose`.
 */
#include "battle/territory/building_behaviour.h"

#include <utility>

#include "battle/territory/collapse.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {

void BuildingBehaviour::Initialize() {
  _isDestroyed = false;
  _isConquered = false;
}

void BuildingBehaviour::Dispose() {
  _destroySequence.Kill();
  tween::Kill(Object());
}

void BuildingBehaviour::Destroy() {
  constexpr float kDepth = 15;
  if (!std::exchange(_isDestroyed, true)) _destroySequence = Collapse(*this, kDepth, [this] { Dispose(); });
}

void BuildingBehaviour::Conquer() {
  if (!std::exchange(_isConquered, true)) _conquered.Invoke();
}

}  // namespace battle
