#pragma once

#include <vector>

#include "engine/tween/tween_task.h"

namespace engine {

/// The engine's side of a `TweenSequence`: moves its parts along its own time.
class SequenceTask final : public TweenTask {
 public:
  explicit SequenceTask(Lifetime owner) : TweenTask(owner, EngineLifetime(), 0) {}

  /// Begins a new life as a fresh sequence, once the scheduler has swept it.
  void Reuse(Lifetime owner);

  /// When the part or interval that was appended last starts.
  float JoinTime() const { return _joinTime; }

  void AppendInterval(float seconds);
  void Insert(float at, TweenTask& part);

 private:
  struct Part {
    float at;
    Ref<TweenTask> task;
  };

  void Show(double time) override;
  void Restart() override;
  void Rewind(double time);

  /// By start time.
  std::vector<Part> _parts;
  float _joinTime = 0;
  double _shownTime = 0;
};

}  // namespace engine
