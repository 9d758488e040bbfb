#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/time/time.h"

namespace engine {

/// A named moment of a clip.
struct ClipEvent {
  /// Seconds into the clip, up to its length.
  float time = 0;
  std::string name;
};

/// The play head of one clip.
class ClipPlayer {
 public:
  /// Bounds the loops, and so the events, of one frame.
  static constexpr float kTopSpeed = 1000;

  /// Starts a clip of that many seconds from its beginning. The speed stays.
  void Play(float length, bool loops) {
    _length = std::max(0.0f, length);
    _loops = loops && length > 0;
    _time = 0;
    _nextEvent = 0;
    ++_take;
  }

  /// Seconds into the clip. One that does not loop stays at its end.
  float Position() const { return static_cast<float>(std::min(_time, _length)); }
  /// The same from 0 to 1.
  float Progress() const { return _length > 0 ? Position() / static_cast<float>(_length) : 1.0f; }
  bool IsFinished() const { return !_loops && HasReached(_length); }

  float Speed() const { return _speed; }
  /// 0 holds the pose. What is below 0 or not finite counts as 0.
  void SetSpeed(float speed) { _speed = std::isfinite(speed) ? std::clamp(speed, 0.0f, kTopSpeed) : 0.0f; }

  /// Moves on, and calls `onEvent(const ClipEvent&)` for every event on the way, however many loops that takes.
  /// `events` are the clip's, sorted by time. A handler may `Play` another clip, which drops the rest.
  template <class Handler>
  void Advance(float seconds, std::span<const ClipEvent> events, const Handler& onEvent) {
    const uint32_t take = _take;
    _time += double{seconds} * _speed;
    for (;;) {
      while (_nextEvent < events.size() && HasReached(std::min<double>(events[_nextEvent].time, _length))) {
        onEvent(events[_nextEvent++]);
        if (_take != take) return;
      }
      if (!_loops || _time < _length) return;
      _time = events.empty() ? std::fmod(_time, _length) : _time - _length;
      _nextEvent = 0;
    }
  }

  /// For a clip without events.
  void Advance(float seconds) {
    Advance(seconds, {}, [](const ClipEvent& /*event*/) {});
  }

 private:
  bool HasReached(double time) const { return _time + Time::kTolerance >= time; }

  double _length = 0;
  double _time = 0;
  float _speed = 1;
  bool _loops = false;
  size_t _nextEvent = 0;
  /// Counts the calls of `Play`.
  uint32_t _take = 0;
};

}  // namespace engine
