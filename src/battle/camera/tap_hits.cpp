/*
 * Casts a ray from the main camera through the screen point, 200 units at most, and compares the
 * hit object by identity; a miss gives false.
 */
#include "battle/camera/tap_hits.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace battle {

bool TapHits(Vec2 screenPosition, const SceneObject& object, LayerMask layers) {
  constexpr float kReach = 200;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), kReach, layers);
  return hit && &hit->collider->Object() == &object;
}

}  // namespace battle
