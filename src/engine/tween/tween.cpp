#include "engine/tween/tween.h"

#include "engine/core/class_state.h"
#include "engine/tween/sequence_task.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/tween/tween_task.h"

namespace engine {
namespace {

TweenScheduler& Scheduler() { return ClassState<TweenScheduler>(); }

}  // namespace

Tween StartTween(Lifetime owner, Lifetime target, float seconds, std::unique_ptr<TweenTrack> track) {
  return Tween(Scheduler().Start(std::make_unique<TweenTask>(owner, target, seconds, std::move(track))));
}

Tween tween::Delay(Lifetime owner, float seconds, std::function<void()> action) {
  auto task = std::make_unique<TweenTask>(owner, EngineLifetime(), seconds, nullptr);
  task->SitOutThisFrame();
  return Tween(Scheduler().Start(std::move(task))).OnRealTime().OnLoop(std::move(action));
}

TweenSequence tween::Sequence(Lifetime owner) {
  return TweenSequence(Scheduler().Start(std::make_unique<SequenceTask>(owner)));
}

bool tween::IsTweening(Lifetime target) { return Scheduler().HasTarget(target); }

void tween::Kill(Lifetime target) { Scheduler().ForTarget(target, &TweenTask::Kill); }

void tween::Complete(Lifetime target) { Scheduler().ForTarget(target, &TweenTask::Complete); }

void tween::KillAll() { Scheduler().KillAll(); }

}  // namespace engine
