#pragma once

#include <string>

#include "battle/areas/area_behaviour.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace battle {

class AnimationEventHandler;

/// A training yard that strengthens the units which its owner spawns. While it is held, a trainer beats a puppet.
class TrainAreaBehaviour final : public AreaBehaviour {
 public:
  struct Fields {
    AreaBehaviour::Fields area;
    Ref<SceneObject> trainer;
    Ref<MeshRenderer> trainerRenderer;
    /// Relays the trainer's "hitPuppet".
    Ref<AnimationEventHandler> animationEventHandler;
    Ref<SceneObject> puppet;
    Ref<ParticleSystem> captureParticle;
    /// Its object shows while the yard is held.
    Ref<ParticleSystem> powerUpParticle;
  };

  explicit TrainAreaBehaviour(Fields fields) : AreaBehaviour(fields.area), _yard(fields) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnSessionStarted() override;
  void Enable() override;
  void Disable() override;
  void OnCaptured() override;
  void OnReleased() override;

  void ToggleTraining(bool on);
  void OnAnimationEventReceived(const std::string& name);
  void ShakePuppet();

  Fields _yard;
  Quat _puppetInitialRotation;
};

}  // namespace battle
