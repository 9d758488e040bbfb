/*
 * Gives the game access to the shared `FrameClock`, whose values change in `BeginFrame`, so all
 * reads within a frame agree.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/platform.h"
#include "engine/time/frame_clock.h"

namespace engine {

double Time::Now() { return ClassState<FrameClock>().now; }

float Time::Delta() { return ClassState<FrameClock>().delta; }

double Time::RealNow() { return ClassState<FrameClock>().realNow; }

float Time::RealDelta() { return ClassState<FrameClock>().realDelta; }

int64_t Time::FrameCount() { return ClassState<FrameClock>().frameCount; }

float Time::Scale() { return ClassState<FrameClock>().scale; }

// At 0, scaled time and physics stand still while real time goes on; a negative scale would turn
// scaled time back.
void Time::SetScale(float scale) { ClassState<FrameClock>().scale = std::max(0.0f, scale); }

int Time::TargetFrameRate() { return ClassState<FrameClock>().targetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) {
  ClassState<FrameClock>().targetFrameRate = std::max(1, framesPerSecond);
}

// Read from the platform at each call, so it may change within a frame.
UtcTime Time::UtcNow() { return CurrentPlatform().clock.UtcNow(); }

}  // namespace engine
