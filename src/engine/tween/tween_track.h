#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

/// What a tween changes. The tween says when, the track says what.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;

  /// Reads the start value.
  virtual void Begin() = 0;
  /// Writes the value for that share of the way, which some eases take beyond 0 and 1.
  virtual void Write(float progress, bool snaps) = 0;
  /// The length of the way, after `Begin`, for a tween that goes by speed.
  virtual float Distance() const { return 0; }
};

class TweenTask;

/// A task without a track that the scheduler has started: one that has ended, or a new one.
TweenTask& BeginTween(Lifetime owner, Lifetime target, float seconds);

/// Starts a tween of a new `Track` (see tween_task.h). It is never called once the owner or the target has died.
template <class Track, class... Args>
Tween StartTween(Lifetime owner, Lifetime target, float seconds, Args&&... args);

/// From whatever the getter gives at the start to a fixed value: a number, a vector, a colour or a rotation.
template <class T, class Getter, class Setter>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(Getter get, Setter set, T to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}

  void Begin() override { _from = _get(); }

  void Write(float progress, bool snaps) override {
    T value = progress == 1 ? _to : Between(progress);
    if constexpr (kIsSpatial) {
      if (snaps) value = glm::round(value);
    }
    _set(value);
  }

  float Distance() const override {
    if constexpr (kIsSpatial) return glm::distance(_from, _to);
    return 0;
  }

 private:
  static constexpr bool kIsSpatial = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;

  T Between(float progress) const {
    if constexpr (std::is_same_v<T, Quat>) {
      return glm::slerp(_from, _to, progress);
    } else if constexpr (std::is_integral_v<T>) {
      return SaturatingCast<T>(
          std::round(std::lerp(static_cast<double>(_from), static_cast<double>(_to), double{progress})));
    } else {
      return _from + (_to - _from) * progress;
    }
  }

  Getter _get;
  Setter _set;
  T _from{};
  T _to;
};

}  // namespace engine
