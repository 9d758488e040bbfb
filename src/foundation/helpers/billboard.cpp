#include "foundation/helpers/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace foundation {

void Billboard::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Quat view = camera->Object().Rotation();
  const Ref<SceneObject> parent = Object().Parent();
  const Quat carried = parent ? parent->Rotation() : Quat();
  // Turning it again to the same view would come to the same pose.
  if (_lastTurn && _lastTurn->view == view && _lastTurn->carried == carried &&
      _lastTurn->local == Object().LocalRotation()) {
    return;
  }
  const Vec3 angles = ToEuler(view);
  Object().SetRotation(FromEuler({angles.x, angles.y, 0}));
  _lastTurn = {view, carried, Object().LocalRotation()};
}

}  // namespace foundation
