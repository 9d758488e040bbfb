#pragma once

#include <algorithm>
#include <chrono>

namespace host {

/// Holds the frame rate to its target, however fast the display is.
class FramePacer {
 public:
  /// How long to wait after a frame that ended `now`. Oversleeping is made up for; a slow frame is not.
  std::chrono::nanoseconds WaitAfterFrame(std::chrono::nanoseconds now, int framesPerSecond) {
    const std::chrono::nanoseconds period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    _nextStart = std::max(_nextStart + period, now);
    return _nextStart - now;
  }

 private:
  std::chrono::nanoseconds _nextStart{};
};

}  // namespace host
