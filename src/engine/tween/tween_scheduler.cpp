/*
 * Keeps the running tasks in `_tasks` and moves each on once a pass. Ended ones stay there until
 * `Sweep`, so callbacks can kill tasks while a loop walks the list. `Sweep` moves them out,
 * releases what they hold and files them in the free lists, from which the next start takes its
 * task.
 */
#include "engine/tween/tween_scheduler.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/time/time.h"

namespace engine {

TweenTask& TweenScheduler::Start(std::unique_ptr<TweenTask> task) { return *_tasks.emplace_back(std::move(task)); }

TweenTask& TweenScheduler::StartTask(Lifetime owner, Lifetime target, float period) {
  if (_freeTasks.empty()) return Start(std::make_unique<TweenTask>(owner, target, period));
  std::unique_ptr<TweenTask> task = std::move(_freeTasks.back());
  _freeTasks.pop_back();
  task->Reuse(owner, target, period);
  return Start(std::move(task));
}

SequenceTask& TweenScheduler::StartSequence(Lifetime owner) {
  std::unique_ptr<SequenceTask> sequence;
  if (_freeSequences.empty()) {
    sequence = std::make_unique<SequenceTask>(owner);
  } else {
    sequence = std::move(_freeSequences.back());
    _freeSequences.pop_back();
    sequence->Reuse(owner);
  }
  SequenceTask& started = *sequence;
  _tasks.emplace_back(std::move(sequence));
  return started;
}

void TweenScheduler::Advance() {
  const int64_t frame = Time::FrameCount();
  const float scaledDelta = Time::Delta();
  const float realDelta = Time::RealDelta();
  bool hasEnded = false;
  const size_t count = _tasks.size();  // A callback may start more.
  for (size_t index = 0; index < count; ++index) {
    // Looked up by index each time, as a start within a callback may reallocate the vector. The
    // task itself stays at its address.
    TweenTask& task = *_tasks[index];
    task.Advance(frame, scaledDelta, realDelta);
    // An earlier task that a later one's callback kills can be missed here; the next pass finds
    // it.
    hasEnded = hasEnded || !task.IsKept();
  }
  if (hasEnded) Sweep();
}

void TweenScheduler::ForTarget(Lifetime target, void (TweenTask::*method)()) {
  const size_t count = _tasks.size();
  for (size_t index = 0; index < count; ++index) {
    TweenTask& task = *_tasks[index];
    if (task.Settings().target == target && task.IsActive()) (task.*method)();
  }
}

bool TweenScheduler::HasTarget(Lifetime target) const {
  return std::ranges::any_of(
      _tasks, [target](const auto& task) { return task->Settings().target == target && task->IsActive(); });
}

void TweenScheduler::KillAll() {
  for (const auto& task : _tasks) task->Kill();
}

void TweenScheduler::Clear() {
  // Releasing the callbacks may start new tweens, so this goes on until none are left. The free
  // lists come after it because each sweep fills them.
  while (!_tasks.empty()) {
    KillAll();
    Sweep();
  }
  _freeTasks.clear();
  _freeSequences.clear();
}

size_t TweenScheduler::Count() const {
  return std::ranges::count_if(_tasks, [](const auto& task) { return task->IsActive(); });
}

void TweenScheduler::Sweep() {
  for (auto& task : _tasks) {
    // Moving out leaves a null, which must be erased before the releases below: code that they set
    // off may walk `_tasks`, where entries are dereferenced unchecked.
    if (!task->IsKept()) _ended.push_back(std::move(task));
  }
  std::erase(_tasks, nullptr);
  // Last, because the destructors of what their callbacks captured may start or kill tweens.
  for (std::unique_ptr<TweenTask>& task : _ended) {
    task->Release();
    // Sequences are started again through their own `Reuse(owner)`, so they must not land among
    // the plain tasks.
    if (dynamic_cast<SequenceTask*>(task.get()) != nullptr) {
      _freeSequences.emplace_back(static_cast<SequenceTask*>(task.release()));
    } else {
      _freeTasks.push_back(std::move(task));
    }
  }
  _ended.clear();
}

}  // namespace engine
