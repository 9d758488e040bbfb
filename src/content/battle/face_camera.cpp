/*
 * Swings the figure about the vertical, relative to its parent, towards the camera while the
 * pusher is free and back to straight ahead otherwise.
 */
#include "content/battle/face_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace content {
namespace {

constexpr float kDegreesPerSecond = 720;

float BearingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void FaceCamera::Awake() { _fields.pusher->StoppedPushing().Add(this, &FaceCamera::OnStoppedPushing); }

void FaceCamera::LateUpdate() {
  const battle::PusherBehaviour& pusher = *_fields.pusher;
  const Ref<Camera> camera = Camera::Main();
  if (!camera || pusher.HasDied()) return;
  // The figure inherits the pusher's own turn, so that is taken off: facing a camera that looks
  // north needs 180 degrees, and with him facing east, at 90, 90 remain.
  const float wanted =
      pusher.IsFree() ? BearingOf(-camera->Object().Forward()) - BearingOf(pusher.Object().Forward()) : 0;
  const float turn = DeltaAngle(_degrees, wanted);
  if (std::abs(turn) < 1) {
    // Facing forward while he pushes, the figure stays as it is until the push ends.
    if (pusher.IsPushing()) PauseHook(FrameHook::LateUpdate);
    return;
  }
  // Caps the step by time, so half a turn takes a quarter of a second at any frame rate.
  const float most = kDegreesPerSecond * Time::Delta();
  _degrees += std::clamp(turn, -most, most);
  Object().SetLocalRotation(AngleAxis(_degrees, kUp));
}

}  // namespace content
