#pragma once

#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace battle {

/// The confetti of a won battle: batches of particles, one after another.
class ConfettiBehaviour final : public Component {
 public:
  struct ConfettiBatch {
    std::vector<Ref<ParticleSystem>> confettis;
    /// Scaled seconds after the batch before.
    float delay = 0;
  };

  struct Fields {
    std::vector<ConfettiBatch> batches;
    /// Scaled seconds from the last batch to `LaunchEnd`.
    float delayAfterSequence = 0;
  };

  explicit ConfettiBehaviour(Fields fields) : _fields(std::move(fields)) {}

  static Event<>& LaunchBegin();
  /// Not raised by a launch that another has cut short.
  static Event<>& LaunchEnd();
  static bool SceneHasConfetti() { return !LaunchBegin().IsEmpty(); }

  /// Starts every enabled one from its first batch.
  static void Launch() { LaunchBegin().Invoke(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnLaunchBegin();
  Routine ConfettiRoutine() const;

  Fields _fields;
  RoutineHandle _confettiRoutine;
};

}  // namespace battle
