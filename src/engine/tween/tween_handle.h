#pragma once

#include <cstdint>

#include "engine/core/function.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenTask;

/// What a tween does at the end of a loop: start again, or play the next loop backwards.
enum class Loop : uint8_t { Restart, BackAndForth };

/// A tween, sequence or delayed call that was started by a function of `tween::`. A small value that is safe to keep
/// and to use after the tween is gone, when it does nothing. Dropping the handle does not stop the tween.
///
/// Callbacks belong to the tween's owner, so they may capture it. One that throws is reported as a fault.
class Tween {
 public:
  /// A number of loops without end.
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenTask> task) : _task(task) {}

  /// `Ease::OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  /// An authored ease, such as a `Curve<float>`.
  Tween SetEase(Function<float(float)> curve) const;
  /// Seconds to wait before the first loop.
  Tween SetDelay(float seconds) const;
  /// One way is one loop, so there and back takes two.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween OnRealTime() const;
  Tween OnScaledTime() const;
  /// What was given as the duration is a speed, in units a second.
  Tween SetSpeedBased() const;
  /// Rounds what it writes to whole units.
  Tween SetSnapping() const;
  /// What `tween::Kill` finds it by. It dies with its target.
  Tween SetTarget(Lifetime target) const;

  /// Once, when the delay is over.
  Tween OnStart(Function<void()> callback) const;
  /// After each write of the value.
  Tween OnUpdate(Function<void()> callback) const;
  /// At the end of each loop, the last included.
  Tween OnLoop(Function<void()> callback) const;
  /// After the last loop, when the tween is no longer active.
  Tween OnComplete(Function<void()> callback) const;

  /// Neither completed nor killed, and its owner and target live.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  /// Seconds played over all loops, without the delay; 0 once it is gone.
  float Elapsed() const;

  void Pause() const;
  void Resume() const;
  /// Stops it where it is, without a callback.
  void Kill() const;
  /// Takes it to its end now, callbacks included. One that has no end is just killed.
  void Complete() const;

 private:
  friend class TweenSequence;

  template <class Change>
  Tween Configure(Change change) const;

  Ref<TweenTask> _task;
};

/// Tweens on one time line: `tween::Sequence(this).Append(grow).AppendInterval(1).Append(shrink).OnComplete(...)`.
///
/// Set a tween up before adding it. From then on it runs on the sequence's clock and dies with the sequence.
/// A part that loops for ever keeps the sequence going until that is killed.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  TweenSequence Append(Tween part) const;
  /// Together with what was appended last.
  TweenSequence Join(Tween part) const;
  /// That many seconds into the sequence.
  TweenSequence Insert(float at, Tween part) const;
  TweenSequence AppendInterval(float seconds) const;
};

}  // namespace engine
