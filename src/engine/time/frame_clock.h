#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The engine's side of `Time`: turns the platform's clock into frames and physics steps.
struct FrameClock {
  /// Lets the next frame count from this moment.
  void Resume();
  void BeginFrame();
  /// Whether scaled time has another physics step due, which then counts as taken.
  bool TakePhysicsStep();

  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  /// Scaled seconds that physics has not simulated yet.
  double unsimulated = 0;
  std::chrono::nanoseconds lastReading{};
};

}  // namespace engine
