/*
 * Gives callers a handle on a task through a reference that may outlast it. The setters go through
 * `Configure`, which edits the task's settings in place while it is active and returns a copy of
 * the handle, so calls chain. A sequence handle looks its task up as a `SequenceTask` and passes
 * the parts on to it.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <utility>

#include "engine/tween/sequence_task.h"
#include "engine/tween/tween_task.h"

namespace engine {

template <class Change>
Tween Tween::Configure(Change change) const {
  // `change` runs before this returns, so the setters may capture their arguments by reference. On
  // a tween that is gone it does not run.
  if (IsActive()) change(_task->Settings());
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Configure([ease](TweenSettings& settings) {
    settings.ease = ease;
    // `TweenTask::Show` prefers a curve, so one that was set earlier would hide this ease.
    settings.curve = nullptr;
  });
}

Tween Tween::SetEase(Function<float(float)> curve) const {
  return Configure([&curve](TweenSettings& settings) { settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Configure([seconds](TweenSettings& settings) { settings.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Configure([count, loop](TweenSettings& settings) {
    // -5 becomes `kForever`, 0 becomes 1 and 3 stays 3. The task tests its loop count for equality
    // after counting up, so a 0 would never match.
    settings.loops = count < 0 ? kForever : std::max(count, 1);
    settings.loop = loop;
  });
}

Tween Tween::OnRealTime() const {
  return Configure([](TweenSettings& settings) { settings.isOnRealTime = true; });
}

Tween Tween::OnScaledTime() const {
  return Configure([](TweenSettings& settings) { settings.isOnRealTime = false; });
}

Tween Tween::SetSpeedBased() const {
  return Configure([](TweenSettings& settings) { settings.isSpeedBased = true; });
}

Tween Tween::SetSnapping() const {
  return Configure([](TweenSettings& settings) { settings.snaps = true; });
}

Tween Tween::SetTarget(Lifetime target) const {
  return Configure([target](TweenSettings& settings) { settings.target = target; });
}

Tween Tween::OnStart(Function<void()> callback) const {
  return Configure([&callback](TweenSettings& settings) { settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Function<void()> callback) const {
  return Configure([&callback](TweenSettings& settings) { settings.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Function<void()> callback) const {
  return Configure([&callback](TweenSettings& settings) { settings.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Function<void()> callback) const {
  return Configure([&callback](TweenSettings& settings) { settings.onComplete = std::move(callback); });
}

bool Tween::IsActive() const { return _task && _task->IsActive(); }

bool Tween::IsPlaying() const { return IsActive() && !_task->Settings().isPaused; }

float Tween::Elapsed() const { return IsActive() ? static_cast<float>(_task->Played()) : 0.0f; }

void Tween::Pause() const {
  Configure([](TweenSettings& settings) { settings.isPaused = true; });
}

void Tween::Resume() const {
  Configure([](TweenSettings& settings) { settings.isPaused = false; });
}

void Tween::Kill() const {
  // Tests the reference alone, since a finished part of a sequence is inactive but still kept for
  // a rewind.
  if (_task) _task->Kill();
}

void Tween::Complete() const {
  if (IsActive()) _task->Complete();
}

TweenSequence TweenSequence::Append(Tween part) const {
  if (const auto sequence = _task.As<SequenceTask>()) sequence->AppendInterval(0);
  return Join(part);
}

TweenSequence TweenSequence::Join(Tween part) const {
  const auto sequence = _task.As<SequenceTask>();
  // Without a live sequence the time is of no account, as `Insert` then kills the part.
  return Insert(sequence ? sequence->JoinTime() : 0.0f, part);
}

TweenSequence TweenSequence::Insert(float at, Tween part) const {
  if (IsActive() && part.IsActive()) {
    _task.As<SequenceTask>()->Insert(at, *part._task);
  } else {
    // Left alone, a part that was not taken in would go on playing by itself.
    part.Kill();
  }
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (const auto sequence = _task.As<SequenceTask>()) sequence->AppendInterval(seconds);
  return *this;
}

}  // namespace engine
