#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Lifetime owner, Routine routine) {
  if (!routine || !owner.IsAlive()) return {};
  Task& task = *_tasks.emplace_back(std::make_unique<Task>());
  task.owner = owner;
  task.current = routine._frame;
  task.routine = std::move(routine);
  Step(task, false);
  return {task, owner};
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  ++_pass;
  const size_t count = _tasks.size();  // A step may start more.
  for (size_t index = 0; index < count; ++index) {
    Task& task = *_tasks[index];
    if (task.phase == phase && task.waitPass != _pass && task.IsRunning()) Step(task, true);
  }
}

void RoutineScheduler::Sweep() {
  for (auto& task : _tasks) {
    if (!task->IsRunning()) _ended.push_back(std::move(task));
  }
  if (_ended.empty()) return;
  std::erase(_tasks, nullptr);
  // Last, because the destructors of their locals may start or stop routines.
  _ended.clear();
}

void RoutineScheduler::StopAll() {
  while (!_tasks.empty()) {
    for (const auto& task : _tasks) task->End();
    Sweep();
  }
}

size_t RoutineScheduler::Count() const {
  return std::ranges::count_if(_tasks, [](const auto& task) { return task->IsRunning(); });
}

bool RoutineScheduler::IsWaitOver(const Task& task) {
  if (task.phase != RoutinePhase::Frame) return true;
  if (task.waitFrame == Time::FrameCount()) return false;
  const Wait& wait = task.current.promise()._wait;
  switch (wait.kind) {
    case Wait::Kind::Seconds:
      return Time::Now() + Time::kTolerance >= task.deadline;
    case Wait::Kind::RealSeconds:
      return Time::RealNow() + Time::kTolerance >= task.deadline;
    case Wait::Kind::Condition:
      return wait.condition();
    default:
      return true;
  }
}

void RoutineScheduler::RunToNextWait(Task& task) {
  while (task.IsRunning()) {
    Routine::promise_type& promise = task.current.promise();
    const bool isAbandoned = promise._continuesWhile && !promise._continuesWhile();
    if (!isAbandoned) task.current.resume();

    if (isAbandoned || task.current.done()) {
      task.current = promise._parent;
      if (task.current) continue;
      task.End();
      if (promise._exception) std::rethrow_exception(promise._exception);
    } else if (promise._nested) {
      promise._nested.promise()._parent = task.current;
      task.current = std::exchange(promise._nested, {});
    } else {
      return;
    }
  }
}

void RoutineScheduler::Step(Task& task, bool onlyIfDue) const {
  try {
    if (onlyIfDue && !IsWaitOver(task)) return;
    RunToNextWait(task);
    if (task.IsRunning()) BeginWait(task);
  } catch (...) {
    task.End();
    ReportFault(task.routine.FunctionName());
  }
}

void RoutineScheduler::BeginWait(Task& task) const {
  const Wait& wait = task.current.promise()._wait;
  task.phase = wait.kind == Wait::Kind::PhysicsStep  ? RoutinePhase::PhysicsStep
               : wait.kind == Wait::Kind::EndOfFrame ? RoutinePhase::EndOfFrame
                                                     : RoutinePhase::Frame;
  task.waitFrame = Time::FrameCount();
  task.waitPass = _pass;
  task.deadline = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + std::max(0.0f, wait.seconds);
}

}  // namespace engine
