#pragma once

#include <utility>

#include "engine/core/callback.h"
#include "engine/core/class_state.h"
#include "foundation/core/ready_gate.h"
#include "foundation/layer.h"

namespace foundation {

/// The `ReadyGate` of a whole class, for one whose static operations may be called before any of its objects has
/// woken. The class derives from it with itself as `Owner`, and its statics hand their work to `DoAfterInitialized`:
///
///     class Rig final : public Component, public ClassReadyGate<Rig> { ... };
///     void Rig::Shake() { DoAfterInitialized({EngineLifetime(), [] { ... }}); }
///     void Rig::Awake() { ...; OpenGate(); }
///
/// The gate is class-level state: it starts closed with every engine.
template <class Owner>
class ClassReadyGate {
 public:
  /// Runs the action now if the class is ready, and otherwise once it is, after those that came before it.
  static void DoAfterInitialized(Action action) { Gate().Do(std::move(action)); }

 protected:
  static void OpenGate() { Gate().Open(); }
  /// Calls wait again, for the next opening.
  static void CloseGate() { Gate().Close(); }

 private:
  /// Not `State`, which would hide the owner's own.
  struct ReadyState {
    ReadyGate gate;
  };

  static ReadyGate& Gate() { return ClassState<ReadyState>().gate; }
};

}  // namespace foundation
