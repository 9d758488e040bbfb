#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/platform.h"
#include "engine/scene/scene.h"

namespace engine {

/// A game, as the engine starts it.
struct Game {
  /// Runs before the first scene is built: the place to add resources.
  std::function<void()> onLoad;
  /// The scenes by index. The first is loaded at the start.
  std::vector<SceneBuilder> scenes;
  /// Runs after the first scene has woken and before it starts.
  std::function<void()> onAwake;
};

/// How much is alive, for leak checks.
struct Census {
  bool operator==(const Census&) const = default;

  size_t objects = 0;
  size_t routines = 0;
  size_t tweens = 0;
  size_t subscriptions = 0;
};

/// One run of the program: owns the scene and all class-level state, and steps them a frame at a time.
/// One runs at a time; after it is gone, the next starts from nothing.
class Engine {
 public:
  explicit Engine(const Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys the scene. The quit hooks run only through `Quit`.
  ~Engine();

  /// Loads the game and its first scene. What that throws, a broken asset for one, is passed on.
  void Start(Game game);

  /// Runs one frame, as long as the time that the platform's clock has moved since the last. Nothing while paused.
  void RunFrame();

  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  /// Runs the quit hooks, once. No frame runs afterwards.
  void Quit();

  /// Exceptions out of game code that this engine has caught.
  int Faults() const;

  Census TakeCensus() const;

 private:
  void RunPhysicsStep();

  ClassStateStore _classState;
  int _faultsAtStart;
  bool _isPaused = false;
  bool _isFocused = true;
  bool _hasQuit = false;
};

}  // namespace engine
