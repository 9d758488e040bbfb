#pragma once

#include <utility>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/class_state.h"
#include "engine/core/event.h"
#include "foundation/core/ready_gate.h"

namespace app_shell {

/// The class-level switch of a part of the HUD, which the level sets although that part may not have woken yet.
template <class View>
class DeferredSwitch {
 public:
  static void Toggle(bool toggle) {
    DoAfterInitialized({EngineLifetime(), [toggle] { ClassState<State>().toggled.Invoke(toggle); }});
  }

  static void DoAfterInitialized(Action action) { ClassState<State>().initialized.Do(std::move(action)); }

  /// For the view's waking: the calls that waited reach it now, in their order.
  static void Connect(View& view, bool View::* flag) {
    ClassState<State>().toggled.Add(view, [&view, flag](bool toggle) { view.*flag = toggle; });
    ClassState<State>().initialized.Open();
  }

  /// For its destruction: calls wait again.
  static void Disconnect() { ClassState<State>().initialized.Close(); }

 private:
  struct State {
    Event<bool> toggled;
    foundation::ReadyGate initialized;
  };
};

}  // namespace app_shell
