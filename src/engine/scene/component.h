#pragma once

#include <array>
#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class SceneObject;
enum class Keep;

/// The hooks that the frame calls on every enabled component.
enum class FrameHook : uint8_t { FixedUpdate, Update, UpdateAnimation, LateUpdate, MoveCamera, Count };

/// A piece of behaviour or data on a scene object, which owns it. Made by `SceneObject::Add`.
///
/// A component wakes at the first activation of its object, inside that call; then it is enabled; and it starts
/// before its first frame. An exception out of a hook is reported as a fault and ends only that call.
///
/// A component takes what is authored as one aggregate named `Fields`. Its constructor only stores them: it has no
/// object yet.
class Component : public Owner {
 public:
  SceneObject& Object() const { return *_object; }

  /// The component's own switch. Its object's activity is another.
  bool IsComponentEnabled() const { return _isSwitchedOn; }
  void SetComponentEnabled(bool enabled);

  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }

  /// Unique among all the components of a run.
  int64_t InstanceId() const { return _instanceId; }

  /// Runs the routine's first step now. It ends when the object is deactivated or destroyed, and does not start on
  /// an inactive object. Disabling the component does not end it.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { _routines.Renew(); }

 protected:
  Component() = default;

  /// Asks for `OnPoseChanged`.
  void WatchPose();

  /// Passes the component over in that frame hook, without calling or reading it, until `ResumeHook` or until it is
  /// disabled. It keeps its place in the hook's order. Only for a hook that it has been called for, as from inside it.
  void PauseHook(FrameHook hook);
  void ResumeHook(FrameHook hook);

 private:
  friend class ComponentLoop;
  friend class Contacts;
  friend class SceneGraph;
  friend class SceneObject;

  // The hooks are private because there is nothing in them for an override to call.

  /// Inside `SceneObject::Add`, whether the object is active or not.
  virtual void OnAttached() {}
  /// Inside `SceneObject::SetParent`, whether the object is active or not.
  virtual void OnParentChanged(Keep /*kept*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken. Every `Ref` into the dying tree still works.
  virtual void OnDestroy() {}

  /// Before each physics step.
  virtual void FixedUpdate() { Decline(FrameHook::FixedUpdate); }
  virtual void Update() { Decline(FrameHook::Update); }
  /// After the frame's updates, routines and tweens.
  virtual void UpdateAnimation() { Decline(FrameHook::UpdateAnimation); }
  /// After the frame's updates, routines, tweens and animation, before the cameras move.
  virtual void LateUpdate() { Decline(FrameHook::LateUpdate); }
  /// The last hook before the frame is drawn.
  virtual void MoveCamera() { Decline(FrameHook::MoveCamera); }

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// The object's world pose has changed for the first time since it was last read. Only take note of it here.
  virtual void OnPoseChanged() {}

  /// A component that does not override a frame hook is called for it once and never again.
  void Decline(FrameHook hook);
  /// Calls the hooks that bring the component in line with its switch and its object's activity.
  void Reconcile();
  bool ShouldLive() const;

  static constexpr int32_t kNotListed = -1;
  static constexpr int32_t kDeclined = -2;

  SceneObject* _object = nullptr;
  int64_t _instanceId = 0;
  Scope _routines;
  /// For each frame hook, the component's place in the loop's list, `kNotListed` or `kDeclined`.
  std::array<int32_t, static_cast<size_t>(FrameHook::Count)> _hookPlaces{kNotListed, kNotListed, kNotListed, kNotListed,
                                                                         kNotListed};
  bool _isSwitchedOn = true;
  bool _isAwake = false;
  /// Inside `Awake`, which ends before the component is enabled.
  bool _isWaking = false;
  bool _isLive = false;
  /// Its object was deactivated, so it is disabled even if an earlier hook has activated the object again.
  bool _isDueToDisable = false;
  bool _hasStarted = false;
};

}  // namespace engine
