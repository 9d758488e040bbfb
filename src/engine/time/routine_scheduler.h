#pragma once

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

  Lifetime owner;
  Routine routine;
  /// The innermost routine of the chain: the one that takes the next step.
  std::coroutine_handle<Routine::promise_type> current;
  RoutinePhase phase = RoutinePhase::Frame;
  /// The frame, and the scheduler's pass, in which the wait began. It never ends in the same pass.
  int64_t waitFrame = 0;
  int64_t waitPass = 0;
  /// When a timed wait ends, on its own clock.
  double deadline = 0;
};

/// Steps the started routines, in the order in which they were started.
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

  static bool IsWaitOver(const Task& task);
  static void RunToNextWait(Task& task);
  void Step(Task& task, bool onlyIfDue) const;
  void BeginWait(Task& task) const;

  std::vector<std::unique_ptr<Task>> _tasks;
  /// Scratch space of `Sweep`.
  std::vector<std::unique_ptr<Task>> _ended;
  int64_t _pass = 0;
};

}  // namespace engine
