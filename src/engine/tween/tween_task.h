#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/function.h"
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
  Function<float(float)> curve;
  Function<void()> onUpdate;
  Function<void()> onStart;
  Function<void()> onLoop;
  Function<void()> onComplete;
};

/// The engine's side of a `Tween`: its clock, loops and callbacks. It stays in memory until the scheduler's next
/// sweep, so a callback may kill it.
class TweenTask : public Owner {
 public:
  /// Without a track it only keeps time.
  TweenTask(Lifetime owner, Lifetime target, float period);
  TweenTask(const TweenTask&) = delete;
  TweenTask& operator=(const TweenTask&) = delete;
  ~TweenTask() override { DropTrack(); }

  /// Makes the track, in the task's own room if it fits, so that a task that is used again needs no new memory
  /// for it.
  template <class Track, class... Args>
  void EmplaceTrack(Args&&... args) {
    DropTrack();
    if constexpr (sizeof(Track) <= kTrackRoom && alignof(Track) <= alignof(std::max_align_t)) {
      _track = new (_trackRoom.data()) Track(std::forward<Args>(args)...);
      _isTrackInRoom = true;
    } else {
      _track = new Track(std::forward<Args>(args)...);
      _isTrackInRoom = false;
    }
  }

  /// Begins a new life as a fresh task, once the scheduler has swept it.
  void Reuse(Lifetime owner, Lifetime target, float period);
  /// Drops the track and the callbacks, and what they hold, once it has ended.
  void Release();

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

  static constexpr size_t kTrackRoom = 112;

  void DropTrack();

  alignas(std::max_align_t) std::array<std::byte, kTrackRoom> _trackRoom;
  TweenTrack* _track = nullptr;
  bool _isTrackInRoom = false;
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

template <class Track, class... Args>
Tween StartTween(Lifetime owner, Lifetime target, float seconds, Args&&... args) {
  TweenTask& task = BeginTween(owner, target, seconds);
  try {
    task.EmplaceTrack<Track>(std::forward<Args>(args)...);
  } catch (...) {
    task.Kill();
    throw;
  }
  return Tween(task);
}

}  // namespace engine
