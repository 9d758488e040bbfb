/*
 * Limits which layers collide, for five of the battle's layers.
 */
#include "content/battle/layers.h"

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"

namespace content {

void SetUpLayers() {
  const auto meetsOnly = [](std::string_view layer, LayerMask others) {
    // The physics takes what to ignore, hence the complement: an empty mask ignores every layer.
    Physics::IgnoreLayerCollision(LayerNamed(layer), {~others.bits});
  };
  meetsOnly(kGroundLayer, {});
  meetsOnly(kSpawnerLayer, {});
  meetsOnly(kCrateLayer, {});
  meetsOnly(kSensorLayer, LayerMask::Of({kUnitLayer}));
  meetsOnly(kAreaLayer, LayerMask::Of({kCastleLayer, kWallLayer}));
}

}  // namespace content
