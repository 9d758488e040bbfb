/*
 * Converts world points to screen pixels, and pixels to positions within a HUD area.
 */
#include "app_shell/hud/screen_projection.h"

#include <algorithm>

namespace app_shell {

Vec2 ProjectToScreen(const Camera& camera, Vec3 point) {
  constexpr float kLeastDepth = 0.01f;
  const Transform& pose = camera.Object().World();
  Vec3 local = pose.InverseTransformPoint(point);
  // Depth is limited in the camera's own space, so the sideways and vertical offsets stay as they
  // are.
  local.z = std::max(local.z, kLeastDepth);
  return {camera.WorldToScreenPoint(pose.TransformPoint(local))};
}

Vec2 ScreenToArea(const RectTransform& area, Vec2 pixel) { return area.ScreenToLocal(pixel) - area.LocalRect().min; }

}  // namespace app_shell
