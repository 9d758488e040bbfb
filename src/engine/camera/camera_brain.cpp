/*
 * Each move of the camera first takes up a change of the foremost virtual camera, then counts the
 * blend down, and last poses the object from a fresh shot of the live view. The shot last shown is
 * kept as the start of the next blend.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

CameraShot Between(const CameraShot& from, const CameraShot& to, float share) {
  return {
      .position = Lerp(from.position, to.position, share),
      .rotation = glm::slerp(from.rotation, to.rotation, share),
      .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, share),
  };
}

}  // namespace

void CameraBrain::SetDefaultBlend(CameraBlend blend) {
  // Whether a due switch cuts depends on the blend about to be replaced, so it is settled under
  // the old one.
  if (IsSwitchDue() && WouldCut()) {
    Switch();
    Show();
  }
  _defaultBlend = blend;
}

bool CameraBrain::IsBlending() const { return IsSwitchDue() ? !WouldCut() : _live && _blendLeft > Time::kTolerance; }

void CameraBrain::MoveCamera() {
  if (IsSwitchDue()) Switch();
  if (!_live) return;
  _blendLeft -= Time::Delta();
  Show();
}

bool CameraBrain::IsSwitchDue() const {
  const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
  return foremost && foremost != _live;
}

void CameraBrain::Switch() {
  // This has to come before the new live camera is set: having none is what makes the first view a
  // cut.
  _blendSeconds = WouldCut() ? 0 : _defaultBlend.seconds;
  _blendLeft = _blendSeconds;
  _blendStart = _shown;
  _live = VirtualCamera::Foremost();
}

void CameraBrain::Show() {
  _shown = _live->TakeShot();
  if (IsBlending()) {
    // With 0.5 of 2 seconds left, the share is 0.75 before easing. The target is a fresh shot, so
    // the blend follows a moving view.
    _shown = Between(_blendStart, _shown, Eased(Ease::InOutSine, 1 - static_cast<float>(_blendLeft) / _blendSeconds));
  }
  Object().SetPosition(_shown.position);
  Object().SetRotation(_shown.rotation);
  if (!_camera) _camera = Object().Get<Camera>();
  if (_camera) _camera->SetFieldOfView(_shown.fieldOfView);
}

}  // namespace engine
