#pragma once

#include "battle/areas/area_behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace battle {

/// A heap of gold that pays its first captor, and is then used up.
class GoldAreaBehaviour final : public AreaBehaviour {
 public:
  struct Fields {
    AreaBehaviour::Fields area;
    Ref<ParticleSystem> claimParticle;
  };

  explicit GoldAreaBehaviour(Fields fields) : AreaBehaviour(fields.area), _claimParticle(fields.claimParticle) {}

 private:
  void OnSessionStarted() override;
  void OnCaptured() override;

  Ref<ParticleSystem> _claimParticle;
};

}  // namespace battle
