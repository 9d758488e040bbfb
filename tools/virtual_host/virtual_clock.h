/*
 * Derives both the monotonic and the UTC time from one elapsed count, so Advance moves them
 * together and runs repeat exactly.
 */
#pragma once

#include <chrono>

#include "engine/time/clock.h"

namespace virtual_host {

/// A clock that moves only when it is told to.
class VirtualClock final : public engine::Clock {
 public:
  static constexpr int kFramesPerSecond = 60;
  // Rounded up to whole nanoseconds: 60 frames make 1,000,000,020, which is 20 more than a second.
  static constexpr std::chrono::nanoseconds kFrame{16'666'667};

  std::chrono::nanoseconds Monotonic() const override { return _elapsed; }
  engine::UtcTime UtcNow() const override { return _utcAtStart + std::chrono::floor<engine::Ticks>(_elapsed); }

  void Advance(std::chrono::nanoseconds duration) { _elapsed += duration; }

 private:
  std::chrono::nanoseconds _elapsed{};
  engine::UtcTime _utcAtStart = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
};

}  // namespace virtual_host
