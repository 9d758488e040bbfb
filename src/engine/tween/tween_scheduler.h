#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/sequence_task.h"
#include "engine/tween/tween_task.h"

namespace engine {

/// Owns the tweens and moves them on, in the order in which they were started. A task that has ended is kept for
/// the next one, so that a game that starts tweens all the time needs no new memory for them.
class TweenScheduler {
 public:
  TweenTask& Start(std::unique_ptr<TweenTask> task);
  /// Without a track; one that has ended if there is one.
  TweenTask& StartTask(Lifetime owner, Lifetime target, float period);
  SequenceTask& StartSequence(Lifetime owner);

  /// The frame's tween pass. Tweens that it starts wait for the next.
  void Advance();

  /// Calls the method on the tweens that have that target now.
  void ForTarget(Lifetime target, void (TweenTask::*method)());
  bool HasTarget(Lifetime target) const;
  void KillAll();
  /// Also frees them, and so is not for a callback to call.
  void Clear();

  size_t Count() const;

 private:
  void Sweep();

  std::vector<std::unique_ptr<TweenTask>> _tasks;
  /// Scratch space of `Sweep`.
  std::vector<std::unique_ptr<TweenTask>> _ended;
  /// Ended and released, for reuse.
  std::vector<std::unique_ptr<TweenTask>> _freeTasks;
  std::vector<std::unique_ptr<SequenceTask>> _freeSequences;
};

}  // namespace engine
