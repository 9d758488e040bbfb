/*
 * Hands the calls of `tween::` to the scheduler that `Scheduler()` gives and wraps the tasks it
 * starts in handles. Killing or completing by target passes a `TweenTask` method, which the
 * scheduler runs on the tasks that match.
 */
#include "engine/tween/tween.h"

#include "engine/core/class_state.h"
#include "engine/tween/sequence_task.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/tween/tween_task.h"

namespace engine {
namespace {

TweenScheduler& Scheduler() { return ClassState<TweenScheduler>(); }

}  // namespace

TweenTask& BeginTween(Lifetime owner, Lifetime target, float seconds) {
  return Scheduler().StartTask(owner, target, seconds);
}

Tween tween::Delay(Lifetime owner, float seconds, Function<void()> action) {
  // The task gets no track, so it just keeps time. Its period is the wait, and the action runs
  // whenever a loop ends.
  TweenTask& task = Scheduler().StartTask(owner, EngineLifetime(), seconds);
  task.SitOutThisFrame();
  return Tween(task).OnRealTime().OnLoop(std::move(action));
}

TweenSequence tween::Sequence(Lifetime owner) { return TweenSequence(Scheduler().StartSequence(owner)); }

bool tween::IsTweening(Lifetime target) { return Scheduler().HasTarget(target); }

void tween::Kill(Lifetime target) { Scheduler().ForTarget(target, &TweenTask::Kill); }

void tween::Complete(Lifetime target) { Scheduler().ForTarget(target, &TweenTask::Complete); }

void tween::KillAll() { Scheduler().KillAll(); }

}  // namespace engine
