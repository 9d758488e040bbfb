#pragma once

#include <chrono>

#include "engine/time/clock.h"
#include "host/layer.h"

namespace host {

class SystemClock final : public Clock {
 public:
  std::chrono::nanoseconds Monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
  UtcTime UtcNow() const override { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }
};

}  // namespace host
