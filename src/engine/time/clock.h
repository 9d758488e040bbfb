#pragma once

#include <chrono>

#include "engine/core/date.h"

namespace engine {

/// The machine's clocks.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Time since some fixed moment. It never runs backwards, and goes on while the app is paused.
  virtual std::chrono::nanoseconds Monotonic() const = 0;
  virtual UtcTime UtcNow() const = 0;
};

}  // namespace engine
