#pragma once

namespace engine {

/// The engine's side of `Physics`.
class Simulation {
 public:
  /// Moves the bodies by one physics step, then sends the trigger hooks.
  static void Step();
  /// Puts the simulated objects where they were that far, from 0 to 1, through the last step.
  static void Show(float fraction);
};

}  // namespace engine
