/*
 * Keeps the enabled virtual cameras in class state in the order of their enabling, picks the
 * foremost from that list, and works out a shot from a camera's targets.
 */
#include "engine/camera/virtual_camera.h"

#include <vector>

#include "engine/core/class_state.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct State {
  std::vector<Ref<VirtualCamera>> enabled;
};

}  // namespace

Ref<VirtualCamera> VirtualCamera::Foremost() {
  Ref<VirtualCamera> foremost;
  for (const Ref<VirtualCamera>& camera : ClassState<State>().enabled) {
    // Equal priorities replace the earlier find, so of 10, 20 and 20 the third wins.
    if (!foremost || camera->Priority() >= foremost->Priority()) foremost = camera;
  }
  return foremost;
}

CameraShot VirtualCamera::TakeShot() {
  SceneObject& object = Object();
  if (_fields.follow) {
    const Vec3 framed = _fields.follow->Position() + _fields.followOffset;
    object.SetPosition(framed - object.Forward() * _fields.cameraDistance);
  }
  // Aimed from the position after the move above, or the shot would lag behind a followed target.
  // A zero aim keeps the object's own rotation.
  const Vec3 aim = _fields.lookAt ? Normalized(_fields.lookAt->Position() - object.Position()) : Vec3(0);
  return {object.Position(), aim != Vec3(0) ? LookRotation(aim) : object.Rotation(), _fields.fieldOfView};
}

void VirtualCamera::OnEnable() { ClassState<State>().enabled.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(ClassState<State>().enabled, Ref(this)); }

}  // namespace engine
