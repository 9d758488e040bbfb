#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace host {

/// Counts the frames that the window shows and, once a period is over, tells how many there were and how long the
/// longest took, from the start of one frame to the start of the next.
class FrameReport {
 public:
  static constexpr std::chrono::seconds kPeriod{5};

  /// A frame begins. Returns the report on the period that it ends, if it ends one.
  std::optional<std::string> BeginFrame(std::chrono::nanoseconds now) {
    if (!_periodStart) {
      Restart(now);
      return {};
    }
    _longest = std::max(_longest, now - _lastStart);
    _lastStart = now;
    if (now - *_periodStart < kPeriod) {
      ++_frames;
      return {};
    }
    std::string report = fmt::format("Frames: {} in the last {} s, longest {} ms", _frames, kPeriod.count(),
                                     std::chrono::duration_cast<std::chrono::milliseconds>(_longest).count());
    Restart(now);
    return report;
  }

  /// The time since the last frame, in which the game was paused, belongs to no period.
  void Pause() { _periodStart.reset(); }

 private:
  void Restart(std::chrono::nanoseconds now) {
    _periodStart = _lastStart = now;
    _frames = 1;
    _longest = {};
  }

  std::optional<std::chrono::nanoseconds> _periodStart;
  std::chrono::nanoseconds _lastStart{};
  std::chrono::nanoseconds _longest{};
  int _frames = 0;
};

}  // namespace host
