#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace engine {

/// The game's two clocks, in seconds. Scaled time follows `Scale`; real time does not. Both advance once a frame,
/// by at most `kLongestFrame`, and stand still while the app is paused.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 0.33f;
  /// A wait that is this close to its end is over, so that 0.2 s are 12 frames at 60 a second despite rounding.
  static constexpr double kTolerance = 1e-5;

  /// Scaled time since the start.
  static double Now();
  /// Scaled length of this frame.
  static float Delta();
  static double RealNow();
  static float RealDelta();

  /// 0 during start-up, 1 in the first frame.
  static int64_t FrameCount();

  static float Scale();
  /// Takes effect from the next frame. Values below 0 count as 0.
  static void SetScale(float scale);

  /// The most frames a second that the host runs.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static UtcTime UtcNow();
};

}  // namespace engine
