#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/time/routine.h"

namespace engine {

/// The moments of a frame at which waits end.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

/// One started routine, with the chain of routines that it awaits.
struct RoutineHandle::Task final : Owner {
  bool IsRunning() const { return Lifetime(this).IsAlive() && owner.IsAlive(); }
  void End() { Expire(); }
  /// For the next start: a task that has ended begins a new life, which handles to the old one never see.
  void Renew() { Owner::Renew(); }

  Lifetime owner;
  Routine routine;
  /// The innermost routine of the chain: the one that takes the next step.
  std::coroutine_handle<Routine::promise_type> current;
  /// Rises with every start: routines that are due together take their steps in this order.
  uint64_t order = 0;
  RoutinePhase phase = RoutinePhase::Frame;
  /// The frame in which the wait began. It never ends in the same frame, nor in the same pass.
  int64_t waitFrame = 0;
  /// When a timed wait ends, on its own clock.
  double deadline = 0;
};

/// Steps the started routines, in the order in which they were started. Each phase visits only the routines that
/// wait for it: a timed wait is kept apart until its deadline has come.
class RoutineScheduler {
 public:
  RoutineHandle Start(Lifetime owner, Routine routine);

  /// Steps every routine whose wait ends in this phase.
  void Resume(RoutinePhase phase);

  /// Frees the routines that have ended or lost their owner. Until then they keep their locals, so that a routine
  /// can be stopped in mid-step.
  void Sweep();

  void StopAll();
  size_t Count() const;

 private:
  using Task = RoutineHandle::Task;

  /// A task as a queue holds it: it may have been freed since, which its lifetime tells.
  struct Waiting {
    Task* task;
    Lifetime life;
    uint64_t order;
    double deadline;
  };

  /// The first three are the phases'.
  enum class Queue : uint8_t { PhysicsStep, Frame, EndOfFrame, Timer, RealTimer };
  static constexpr size_t kQueueCount = 5;

  /// For the timers' heaps: the soonest deadline on top, and the earliest start among equals.
  static bool IsLater(const Waiting& a, const Waiting& b);
  static bool IsWaitOver(const Task& task);
  static void RunToNextWait(Task& task);
  /// Takes the task's next step, unless `onlyIfDue` and its wait goes on; then files it again.
  void Step(Task& task, bool onlyIfDue);
  /// Files the task under the queue of its present wait.
  void Enqueue(Task& task);
  std::vector<Waiting>& QueueOf(Queue queue) { return _queues[static_cast<size_t>(queue)]; }
  void TakeDue(Queue queue, double now);

  std::vector<std::unique_ptr<Task>> _tasks;
  /// The lifetimes of `_tasks` and of their owners, side by side, for `Sweep` to read without visiting the tasks.
  std::vector<std::array<Lifetime, 2>> _lives;
  /// A list for each phase, in the order in which the waits began; the timers are heaps by deadline.
  std::array<std::vector<Waiting>, kQueueCount> _queues;
  /// Scratch space of `Resume` and `Sweep`.
  std::vector<Waiting> _due;
  std::vector<std::unique_ptr<Task>> _ended;
  /// Tasks that have ended and been emptied, for the next starts.
  std::vector<std::unique_ptr<Task>> _spare;
  uint64_t _started = 0;
  /// `Lifetime::EndCount` as the last sweep found it.
  uint64_t _endCountSwept = 0;
};

}  // namespace engine
