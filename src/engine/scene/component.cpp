#include "engine/scene/component.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::SetComponentEnabled(bool enabled) {
  _isSwitchedOn = enabled;
  if (_object != nullptr) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_object->IsActiveInHierarchy()) return engine::StartRoutine(_routines, std::move(routine));
  Log::Warning("{} was not started: {} is inactive.", routine.FunctionName(), _object->Name());
  return {};
}

void Component::WatchPose() { _object->_isPoseWatched = true; }

void Component::Decline(FrameHook hook) { ClassState<ComponentLoop>().Decline(*this, hook); }

void Component::Reconcile() {
  if (_object->IsActiveInHierarchy() && !std::exchange(_isAwake, true)) Guarded("Awake", [this] { Awake(); });

  // Read only now: waking may have changed either.
  const bool shouldLive = _isSwitchedOn && _object->IsActiveInHierarchy();
  if (std::exchange(_isLive, shouldLive) == shouldLive) return;
  if (shouldLive) {
    ClassState<ComponentLoop>().Enlist(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    ClassState<ComponentLoop>().Delist(*this);
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

}  // namespace engine
