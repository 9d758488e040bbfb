#pragma once

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/class_state.h"
#include "engine/core/event.h"
#include "foundation/core/class_ready_gate.h"

namespace app_shell {

/// The class-level switch of a part of the HUD, which the level sets although that part may not have woken yet.
template <class View>
class DeferredSwitch : public foundation::ClassReadyGate<DeferredSwitch<View>> {
  using Gate = foundation::ClassReadyGate<DeferredSwitch<View>>;

 public:
  static void Toggle(bool toggle) {
    Gate::DoAfterInitialized({EngineLifetime(), [toggle] { ClassState<State>().toggled.Invoke(toggle); }});
  }

  /// For the view's waking: the calls that waited reach it now, in their order.
  static void Connect(View& view, bool View::* flag) {
    ClassState<State>().toggled.Add(view, [&view, flag](bool toggle) { view.*flag = toggle; });
    Gate::OpenGate();
  }

  /// For its destruction: calls wait again.
  static void Disconnect() { Gate::CloseGate(); }

 private:
  struct State {
    Event<bool> toggled;
  };
};

}  // namespace app_shell
