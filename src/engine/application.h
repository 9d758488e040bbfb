#pragma once

namespace engine {

/// What game code may ask of the running program.
class Application {
 public:
  /// Ends the program after this frame, through its quit hooks.
  static void Quit();
  static bool IsQuitRequested();
};

}  // namespace engine
