/*
 * Runs started routines as tasks that are reused from one start to the next. A step resumes the
 * innermost coroutine until it meets a real wait, then files the task in the queue for that wait.
 * `Resume` collects what a phase has made due and steps it in order of start. Ended tasks stay in
 * place until `Sweep` destroys their frames, so nothing is freed under a running step.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace engine {
RoutineHandle RoutineScheduler::Start(Lifetime owner, Routine routine) {
  if (!routine || !owner.IsAlive()) return {};
  if (_spare.empty()) {
    _tasks.push_back(std::make_unique<Task>());
  } else {
    _tasks.push_back(std::move(_spare.back()));
    _spare.pop_back();
    // Must come before the lifetime is taken below, or the new entry would refer to the life that
    // has ended.
    _tasks.back()->Renew();
  }
  // Stays valid if the first step starts further routines and `_tasks` grows, since the vector
  // holds pointers to the tasks.
  Task& task = *_tasks.back();
  _lives.push_back({Lifetime(task), owner});
  task.owner = owner;
  task.current = routine._frame;
  task.routine = std::move(routine);
  task.order = _started++;
  Step(task, false);
  return {task, owner};
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  _due.clear();
  if (phase == RoutinePhase::Frame) {
    TakeDue(Queue::Timer, Time::Now() + Time::kTolerance);
    TakeDue(Queue::RealTimer, Time::RealNow() + Time::kTolerance);
  }
  // Waits that begin from here on are filed anew, for a later pass.
  std::vector<Waiting>& queue = QueueOf(static_cast<Queue>(phase));
  _due.insert(_due.end(), queue.begin(), queue.end());
  queue.clear();
  // Timers and phase waits were collected apart; sorting brings them into one order of start.
  std::ranges::sort(_due, {}, &Waiting::order);

  for (const Waiting& waiting : _due) {
    // `life` is tested before the task is touched: an earlier step may have ended it, or it may
    // have been reused since it was filed.
    if (waiting.life.IsAlive() && waiting.task->IsRunning()) Step(*waiting.task, true);
  }
}

void RoutineScheduler::Sweep() {
  // Only the end of a lifetime, the task's or its owner's, leaves a task to free. Most frames end none.
  if (Lifetime::EndCount() == _endCountSwept) return;
  size_t kept = 0;
  for (size_t index = 0; index < _tasks.size(); ++index) {
    // Compacts both lists alike, so that an index means the same task in each. If B of A, B, C has
    // ended, C moves to index 1 and `kept` ends at 2.
    if (_lives[index][0].IsAlive() && _lives[index][1].IsAlive()) {
      _tasks[kept] = std::move(_tasks[index]);
      _lives[kept++] = _lives[index];
    } else {
      _ended.push_back(std::move(_tasks[index]));
    }
  }
  // Before the locals go, whose destructors may end lifetimes of the tasks that are kept.
  _endCountSwept = Lifetime::EndCount();
  if (_ended.empty()) return;
  _tasks.resize(kept);
  _lives.resize(kept);
  // Last, because the destructors of their locals may start or stop routines.
  for (std::unique_ptr<Task>& task : _ended) {
    // Move assignment swaps, so the temporary takes the old frame and destroys it here, along with
    // the nested routines that its awaiters own.
    task->routine = {};
    task->current = {};
    _spare.push_back(std::move(task));
  }
  _ended.clear();
}

void RoutineScheduler::StopAll() {
  // Repeats because the destructors that `Sweep` runs may start new routines.
  while (!_tasks.empty()) {
    for (const auto& task : _tasks) task->End();
    Sweep();
  }
  for (std::vector<Waiting>& queue : _queues) queue.clear();
}

size_t RoutineScheduler::Count() const {
  return std::ranges::count_if(_lives, [](const auto& lives) { return lives[0].IsAlive() && lives[1].IsAlive(); });
}

bool RoutineScheduler::IsLater(const Waiting& a, const Waiting& b) {
  return a.deadline != b.deadline ? a.deadline > b.deadline : a.order > b.order;
}

bool RoutineScheduler::IsWaitOver(const Task& task) {
  // A frame wait outlasts the frame in which it began, even `Seconds(0)`. The other phases are
  // exempt: with two physics steps in one frame, a routine can move on in each.
  if (task.waitFrame == Time::FrameCount() && task.phase == RoutinePhase::Frame) return false;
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

// Walks the chain of awaited routines. If A awaits B and B awaits `Seconds(1)`, A is resumed, B
// becomes current and is resumed, and the loop returns with B waiting. Once B is done, A becomes
// current again and goes on in the same call.
void RoutineScheduler::RunToNextWait(Task& task) {
  while (task.IsRunning()) {
    Routine::promise_type& promise = task.current.promise();
    // Only the current routine's own condition is tested. If it fails, the routine counts as
    // finished and its parent goes on.
    const bool isAbandoned = promise._continuesWhile && !promise._continuesWhile();
    if (!isAbandoned) task.current.resume();

    if (isAbandoned || task.current.done()) {
      task.current = promise._parent;
      if (task.current) continue;
      task.End();
      // Only the outermost routine's exception leaves here, for `Step` to catch. A nested one is
      // rethrown inside its parent by `await_resume`.
      if (promise._exception) std::rethrow_exception(promise._exception);
    } else if (promise._nested) {
      promise._nested.promise()._parent = task.current;
      // Clears `_nested`, or the next plain wait of this routine would be taken for a nested one.
      task.current = std::exchange(promise._nested, {});
    } else {
      return;
    }
  }
}

void RoutineScheduler::Step(Task& task, bool onlyIfDue) {
  try {
    if (onlyIfDue && !IsWaitOver(task)) {
      // Filed again with its old phase, frame and deadline, so a condition is tested once in each
      // frame pass.
      Enqueue(task);
      return;
    }
    RunToNextWait(task);
    if (!task.IsRunning()) return;
    const Wait& wait = task.current.promise()._wait;
    task.phase = wait.kind == Wait::Kind::PhysicsStep  ? RoutinePhase::PhysicsStep
                 : wait.kind == Wait::Kind::EndOfFrame ? RoutinePhase::EndOfFrame
                                                       : RoutinePhase::Frame;
    task.waitFrame = Time::FrameCount();
    // Counted from the frame's time, not from the moment of the call: `Seconds(0.2)` begun at 1.0
    // ends at 1.2. Negative waits count as 0.
    task.deadline =
        (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + std::max(0.0f, wait.seconds);
    Enqueue(task);
  } catch (...) {
    task.End();
    // The routine keeps its frame until the next sweep, so its name can still be read after `End`.
    ReportFault(task.routine.FunctionName());
  }
}

void RoutineScheduler::Enqueue(Task& task) {
  const Wait::Kind kind = task.current.promise()._wait.kind;
  // The cast relies on `RoutinePhase` and the first three values of `Queue` having the same order.
  const Queue queue = kind == Wait::Kind::Seconds       ? Queue::Timer
                      : kind == Wait::Kind::RealSeconds ? Queue::RealTimer
                                                        : static_cast<Queue>(task.phase);
  std::vector<Waiting>& waiting = QueueOf(queue);
  waiting.push_back({&task, Lifetime(task), task.order, task.deadline});
  if (queue == Queue::Timer || queue == Queue::RealTimer) std::ranges::push_heap(waiting, IsLater);
}

void RoutineScheduler::TakeDue(Queue queue, double now) {
  std::vector<Waiting>& timers = QueueOf(queue);
  while (!timers.empty() && timers.front().deadline <= now) {
    // Moves the soonest timer to the back, so the loop never looks at timers that are not due.
    std::ranges::pop_heap(timers, IsLater);
    _due.push_back(timers.back());
    timers.pop_back();
  }
}

}  // namespace engine
