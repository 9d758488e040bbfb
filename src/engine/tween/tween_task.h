#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_track.h"

namespace engine {

/// What a `Tween` handle sets.
struct TweenSettings {
  Lifetime owner;
  Lifetime target;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool isOnRealTime = false;
  bool isSpeedBased = false;
  bool isPaused = false;
  bool snaps = false;
  std::function<float(float)> curve;
  std::function<void()> onUpdate;
  std::function<void()> onStart;
  std::function<void()> onLoop;
  std::function<void()> onComplete;
};

/// The engine's side of a `Tween`: its clock, loops and callbacks. It stays in memory until the scheduler's next
/// sweep, so a callback may kill it.
class TweenTask : public Owner {
 public:
  /// Without a track it only keeps time.
  TweenTask(Lifetime owner, Lifetime target, float period, std::unique_ptr<TweenTrack> track);

  TweenSettings& Settings() { return _settings; }

  /// A finished part of a sequence is kept, since the sequence may loop.
  bool IsKept() const {
    return Lifetime(this).IsAlive() && _settings.owner.IsAlive() && _settings.target.IsAlive() &&
           (!_isPart || (_sequence && _sequence->IsKept()));
  }
  bool IsActive() const { return !_isFinished && IsKept(); }

  /// Seconds over all loops, without the delay. An endless tween's duration is infinite.
  double Played() const;
  double Duration() const;

  /// The time of the running frame passed before the task was made, so a wait must not count it.
  void SitOutThisFrame();
  /// From now on only the sequence moves it.
  void BecomePartOf(TweenTask& sequence);

  /// Moves on by one frame of its clock.
  void Advance(int64_t frame, float scaledDelta, float realDelta);
  /// Moves forward to that time, delay included, with every callback on the way.
  void PlayTo(double time);
  /// Moves back to that time without a callback.
  void RewindTo(double time);

  void Kill() { Expire(); }
  void Complete();

 protected:
  /// Seconds that one loop takes.
  double Period() const { return _period; }
  void SetPeriod(double period) { _period = period; }

 private:
  /// Shows the state that many seconds into a forward loop.
  virtual void Show(double time);
  /// A loop has ended, and the next one starts from the beginning.
  virtual void Restart() {}

  void Play();
  void Begin();
  void EndLoop();
  void ShowPlayed();
  bool IsLoopOver() const;
  bool IsBackwards() const { return _settings.loop == Loop::BackAndForth && _loopsDone % 2 == 1; }

  std::unique_ptr<TweenTrack> _track;
  Ref<TweenTask> _sequence;
  double _period;
  /// Since the start, delay included.
  double _time = 0;
  int64_t _loopsDone = 0;
  int64_t _idleFrame = -1;
  bool _isPart = false;
  bool _hasBegun = false;
  bool _isFinished = false;
  TweenSettings _settings;
};

}  // namespace engine
