#pragma once

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/core/type_name.h"
#include "foundation/layer.h"

namespace foundation {

/// Base of a component of which the scene holds exactly one: `class Hud : public SingletonBehaviour<Hud>`.
///
/// A second one destroys its own object when it wakes. A class that overrides `Awake` gives that up, and is set up
/// only when `Instance` is first read.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// Finds the component and sets it up if that has not happened yet, even before it has woken.
  /// Logs an error and is empty if there is none on an active object.
  static Ref<T> Instance() {
    Ref<T>& instance = ClassState<Binding>().instance;
    if (instance) return instance;
    instance = Scene::Find<T>();
    if (instance) {
      static_cast<SingletonBehaviour&>(*instance).OnAwake();
    } else {
      Log::Error("An instance of {} is needed in the scene, but there is none.", TypeName(typeid(T)));
    }
    return instance;
  }

  static void SetInstance(Ref<T> instance) { ClassState<Binding>().instance = instance; }

 protected:
  SingletonBehaviour() = default;

 private:
  struct Binding {
    Ref<T> instance;
  };

  /// The one-time set-up, at the first read of `Instance` or on waking, whichever comes first.
  virtual void OnAwake() {}

  void Awake() override {
    if (Instance().Get() != this) Object().Destroy();
  }
};

}  // namespace foundation
