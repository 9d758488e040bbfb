/*
 * Spawns a particle effect, plays it and schedules its return to the pool. The returned object is
 * the caller's only until then, as the pool may hand it out again.
 */
#include "battle/feedback/pooled_effect.h"

#include "battle/shell_services.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/pool/tal_object_pool_manager.h"

namespace battle {

using foundation::TalObjectPoolManager;

SceneObject& PlayPooledEffect(Ref<Template> effect, Vec3 position, Quat rotation) {
  const auto particles = TalObjectPoolManager::Spawn<ParticleSystem>(effect, Shell().LevelRoot(), position, rotation);
  particles->Play();
  tween::Delay(particles, particles->Duration(), [particles] { TalObjectPoolManager::Recycle(*particles); });
  return particles->Object();
}

}  // namespace battle
