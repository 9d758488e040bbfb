#pragma once

#include "app_shell/layer.h"
#include "engine/core/class_state.h"
#include "engine/core/event.h"

namespace app_shell {

/// Carries the battle's countdown to whatever shows it.
class DefeatTimer {
 public:
  /// With the seconds that are left.
  static Event<float>& TimeUpdated() { return ClassState<State>().timeUpdated; }
  static Event<bool>& ToggleUI() { return ClassState<State>().toggleUI; }

  static void UpgradeTimerText(float time) { TimeUpdated().Invoke(time); }
  static void Toggle(bool shown) { ToggleUI().Invoke(shown); }

 private:
  struct State {
    Event<float> timeUpdated;
    Event<bool> toggleUI;
  };
};

}  // namespace app_shell
