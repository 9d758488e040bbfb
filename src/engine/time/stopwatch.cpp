/*
 * Adds up monotonic time over several runs.
 */
#include "engine/time/stopwatch.h"

#include "engine/platform.h"
#include "engine/time/clock.h"

namespace engine {

void Stopwatch::Start() {
  // Starting a running stopwatch changes nothing.
  if (!_startedAt) _startedAt = CurrentPlatform().clock.Monotonic();
}

void Stopwatch::Stop() {
  // Must be read before the reset, which drops the current run.
  _beforeStart = Elapsed();
  _startedAt.reset();
}

std::chrono::nanoseconds Stopwatch::Elapsed() const {
  return _startedAt ? _beforeStart + (CurrentPlatform().clock.Monotonic() - *_startedAt) : _beforeStart;
}

}  // namespace engine
