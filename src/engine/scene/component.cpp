/*
 * Brings a component in line with its switch and its object's activity. `Reconcile` does this in
 * the order `Awake`, `OnDisable`, `OnEnable`, and enlists the component in the `ComponentLoop`
 * when it goes live and delists it when it ends. Frame hooks are paused and declined through the
 * same loop.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::SetComponentEnabled(bool enabled) {
  _isSwitchedOn = enabled;
  // Before the component has an object, the switch is only stored.
  if (_object != nullptr) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_object->IsActiveInHierarchy()) return engine::StartRoutine(_routines, std::move(routine));
  // The routine is moved from only on the path above, so its name can still be read.
  Log::Warning("{} was not started: {} is inactive.", routine.FunctionName(), _object->Name());
  return {};
}

void Component::WatchPose() {
  std::vector<Component*>& later = _object->_laterPoseWatchers;
  // The first watcher has a field of its own and later ones go into the list; asking twice changes
  // nothing.
  if (_object->_poseWatcher == nullptr) {
    _object->_poseWatcher = this;
  } else if (_object->_poseWatcher != this && std::ranges::find(later, this) == later.end()) {
    later.push_back(this);
  }
}

void Component::PauseHook(FrameHook hook) { ClassState<ComponentLoop>().SetPaused(*this, hook, true); }

void Component::ResumeHook(FrameHook hook) { ClassState<ComponentLoop>().SetPaused(*this, hook, false); }

void Component::Decline(FrameHook hook) { ClassState<ComponentLoop>().Decline(*this, hook); }

// Each hook may change the switch or the activity, so they are read anew after it.
void Component::Reconcile() {
  // A call from inside `Awake` returns here, and the outer call acts on the result: a component
  // that switches itself off in `Awake` gets no `OnEnable`.
  if (_isWaking) return;
  if (_object->IsActiveInHierarchy() && !std::exchange(_isAwake, true)) {
    _isWaking = true;
    Guarded("Awake", [this] { Awake(); });
    _isWaking = false;
  }
  if (std::exchange(_isDueToDisable, false) || (_isLive && !ShouldLive())) {
    // Cleared before the hook runs, so that a nested call does not disable the component again.
    _isLive = false;
    ClassState<ComponentLoop>().Delist(*this);
    Guarded("OnDisable", [this] { OnDisable(); });
  }
  if (!_isLive && ShouldLive()) {
    _isLive = true;
    ClassState<ComponentLoop>().Enlist(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  }
}

bool Component::ShouldLive() const { return _isSwitchedOn && _object->IsActiveInHierarchy(); }

}  // namespace engine
