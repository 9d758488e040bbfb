/*
 * Turns a clock into loops, callbacks and written values. `Advance` adds the frame's delta and
 * calls `PlayTo`, which waits out the delay and then has `Play` begin the task, end the loops that
 * are over and show the point reached. Callbacks may kill or complete the task on the way, so
 * later steps check `IsActive` or `IsKept` again.
 */
#include "engine/tween/tween_task.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// The callback is out of its slot while it runs, so it may replace itself and is never entered twice.
void Call(Function<void()>& slot) {
  if (!slot) return;
  Function<void()> callback = std::exchange(slot, nullptr);
  Guarded("a tween callback", callback);
  if (!slot) slot = std::move(callback);
}

}  // namespace

TweenTask::TweenTask(Lifetime owner, Lifetime target, float period)
    : _period(std::max(0.0f, period)), _settings{.owner = owner, .target = target} {}

void TweenTask::Reuse(Lifetime owner, Lifetime target, float period) {
  Renew();
  _sequence = nullptr;
  _period = std::max(0.0f, period);
  _time = 0;
  _loopsDone = 0;
  _idleFrame = -1;
  _isPart = false;
  _hasBegun = false;
  _isFinished = false;
  _settings = {.owner = owner, .target = target};
}

void TweenTask::Release() {
  DropTrack();
  _settings.curve = nullptr;
  _settings.onUpdate = nullptr;
  _settings.onStart = nullptr;
  _settings.onLoop = nullptr;
  _settings.onComplete = nullptr;
}

void TweenTask::DropTrack() {
  TweenTrack* track = std::exchange(_track, nullptr);
  if (track == nullptr) return;
  if (_isTrackInRoom) {
    track->~TweenTrack();
  } else {
    delete track;
  }
}

double TweenTask::Played() const { return std::clamp(_time - _settings.delay, 0.0, Duration()); }

double TweenTask::Duration() const { return _settings.loops == Tween::kForever ? kEndless : _period * _settings.loops; }

void TweenTask::SitOutThisFrame() { _idleFrame = Time::FrameCount(); }

void TweenTask::BecomePartOf(TweenTask& sequence) {
  // A speed-based tween learns its length in `Begin`, so its place on a time line is not known
  // yet.
  if (_isPart || _hasBegun || _settings.isSpeedBased || &sequence == this) {
    throw std::logic_error("A sequence takes only a new tween of known length.");
  }
  _isPart = true;
  _sequence = sequence;
}

void TweenTask::Advance(int64_t frame, float scaledDelta, float realDelta) {
  if (_isPart || _settings.isPaused || frame == _idleFrame) return;
  PlayTo(_time + (_settings.isOnRealTime ? realDelta : scaledDelta));
}

void TweenTask::PlayTo(double time) {
  if (!IsActive()) return;
  _time = time;
  if (time + Time::kTolerance < _settings.delay) return;
  try {
    Play();
  } catch (...) {
    Kill();
    ReportFault("a tween");
  }
}

void TweenTask::RewindTo(double time) {
  if (!_hasBegun || !IsKept() || time >= _settings.delay + Duration()) return;
  _time = time;
  _isFinished = false;
  // With a delay of 0.25, a period of 0.5 and 4 loops, time 1.5 gives 1.25 played and 2 loops
  // done. `ShowPlayed` then shows 0.25 into the third.
  _loopsDone = _period > 0 ? SaturatingCast<int64_t>(Played() / _period) : 0;
  ShowPlayed();
}

void TweenTask::Complete() {
  if (_settings.isSpeedBased && !_hasBegun) PlayTo(_settings.delay);  // To learn its length.
  while (IsActive() && std::isfinite(_settings.delay + Duration())) PlayTo(_settings.delay + Duration());
  Kill();
}

void TweenTask::Show(double time) {
  if (!_track) return;
  // A loop of no length shows its end, which is the start value when it runs backwards.
  const float share = _period > 0 ? static_cast<float>(time / _period) : (IsBackwards() ? 0.0f : 1.0f);
  _track->Write(_settings.curve ? _settings.curve(share) : Eased(_settings.ease, share), _settings.snaps);
}

void TweenTask::Play() {
  if (!_hasBegun) Begin();
  // A long frame can end several loops: with a period of 0.25 and 0.6 played, two end and 0.1 of
  // the third is shown.
  while (IsActive() && IsLoopOver()) {
    EndLoop();
    // A loop this short is over again at once, so an endless tween would never leave the `while`.
    if (_period < Time::kTolerance) return;
  }
  if (!IsActive()) return;
  ShowPlayed();
  if (_settings.onUpdate && IsActive()) Call(_settings.onUpdate);
}

void TweenTask::Begin() {
  Call(_settings.onStart);
  // If that has completed the tween, it has begun meanwhile.
  if (std::exchange(_hasBegun, true) || !_track || !IsActive()) return;
  // Comes after `onStart`, so the start value includes what that callback changed.
  _track->Begin();
  if (!_settings.isSpeedBased) return;
  const double speed = _period;
  const double distance = _track->Distance();
  // Until now `_period` held the speed: a distance of 6 at speed 3 takes 2 seconds.
  _period = speed > 0 ? std::max(0.0, distance / speed) : (distance > 0 ? kEndless : 0.0);
}

void TweenTask::EndLoop() {
  Show(IsBackwards() ? 0.0 : _period);
  if (!IsActive()) return;
  // `kForever` is -1, which a count that rises from 0 never meets.
  _isFinished = ++_loopsDone == _settings.loops;
  // `Play` skips its own update call once the tween is finished, so the last write is reported
  // here.
  if (_isFinished) Call(_settings.onUpdate);
  if (IsKept()) Call(_settings.onLoop);
  if (!IsKept()) return;
  if (_isFinished) {
    if (!_isPart) Kill();
    Call(_settings.onComplete);
  } else if (_settings.loop == Loop::Restart) {
    Restart();
  }
}

void TweenTask::ShowPlayed() {
  // The period may be infinite while no loop is done, and zero times infinity is not a number.
  const double loopStart = _loopsDone > 0 ? static_cast<double>(_loopsDone) * _period : 0.0;
  const double intoLoop = std::clamp(_time - _settings.delay - loopStart, 0.0, _period);
  Show(IsBackwards() ? _period - intoLoop : intoLoop);
}

bool TweenTask::IsLoopOver() const {
  return _time - _settings.delay + Time::kTolerance >= static_cast<double>(_loopsDone + 1) * _period;
}

}  // namespace engine
