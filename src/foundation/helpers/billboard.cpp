#include "foundation/helpers/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace foundation {

void Billboard::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 angles = ToEuler(camera->Object().Rotation());
  Object().SetRotation(FromEuler({angles.x, angles.y, 0}));
}

}  // namespace foundation
