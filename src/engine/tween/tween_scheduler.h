#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/tween_task.h"

namespace engine {

/// Owns the tweens and moves them on, in the order in which they were started.
class TweenScheduler {
 public:
  TweenTask& Start(std::unique_ptr<TweenTask> task);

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
};

}  // namespace engine
