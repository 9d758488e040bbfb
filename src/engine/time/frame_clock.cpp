/*
 * Measures each frame as the time between two clock readings, and saves up its scaled part, which
 * physics then takes in fixed steps.
 */
#include "engine/time/frame_clock.h"

#include <algorithm>
#include <utility>

#include "engine/platform.h"
#include "engine/time/time.h"

namespace engine {

// Moves the last reading up, so that the time before this call is not counted in the next frame.
void FrameClock::Resume() { lastReading = CurrentPlatform().clock.Monotonic(); }

void FrameClock::BeginFrame() {
  const std::chrono::nanoseconds reading = CurrentPlatform().clock.Monotonic();
  const std::chrono::duration<double> elapsed = reading - std::exchange(lastReading, reading);
  // A frame of 2 s counts as 0.33 s; the rest is dropped from both clocks.
  const double real = std::min(elapsed.count(), double{Time::kLongestFrame});
  const double scaled = real * scale;
  ++frameCount;
  realDelta = static_cast<float>(real);
  delta = static_cast<float>(scaled);
  realNow += real;
  now += scaled;
  unsimulated += scaled;
}

bool FrameClock::TakePhysicsStep() {
  if (unsimulated + Time::kTolerance < Time::kPhysicsStep) return false;
  // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s. The tolerance may leave
  // it slightly below zero.
  unsimulated -= Time::kPhysicsStep;
  return true;
}

}  // namespace engine
