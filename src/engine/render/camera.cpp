/*
 * Keeps the enabled cameras in the order of their enabling, and converts between world, viewport
 * and screen points. Both directions rest on CurrentView, worked out anew on each call; the screen
 * versions only scale by the pixel size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct State {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& enabled = ClassState<State>().enabled;
  return enabled.empty() ? nullptr : enabled.front();
}

void Camera::OnEnable() { ClassState<State>().enabled.emplace_back(this); }

// The others keep their order, so the next oldest takes over as main; a camera enabled again joins
// at the back.
void Camera::OnDisable() { std::erase(ClassState<State>().enabled, Ref(this)); }

Vec2 Camera::PixelSize() const { return {Screen::Width(), Screen::Height()}; }

View Camera::CurrentView() const {
  const Vec2 size = PixelSize();
  const float aspect = size.x / size.y;
  // At 60 degrees and an aspect of 0.5, the half width is 0.577 * 0.5625 = 0.325 and the half
  // height 0.325 / 0.5 = 0.65.
  const float halfWidth = std::tan(glm::radians(_fields.fieldOfView) / 2) * std::max(aspect, kNarrowestAspect);
  return {
      .position = Object().Position(),
      .rotation = Object().Rotation(),
      .spread = {halfWidth, halfWidth / aspect},
      .nearDepth = _fields.nearDepth,
      .farDepth = _fields.farDepth,
  };
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  constexpr float kLeastDepth = 1e-6f;
  const View view = CurrentView();
  const Vec3 local = view.ToLocal(point);
  // Avoids a division by zero in the camera's own plane; the depth returned is still the true one.
  const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  return {Vec2(local) / (view.spread * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const View view = CurrentView();
  // One unit deep, so that scaling it by the near depth lands on the near plane. Normalized first,
  // it would fall short off the centre.
  const Vec3 step = view.rotation * Vec3((point * 2.0f - 1.0f) * view.spread, 1);
  return {view.position + step * view.nearDepth, glm::normalize(step)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

}  // namespace engine
