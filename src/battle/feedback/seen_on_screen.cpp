/*
 * Projects the corners of each rectangle in an element onto the screen and grows one box around
 * them.
 */
#include "battle/feedback/seen_on_screen.h"

#include "battle/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace battle {

std::optional<Rect> SeenOnScreen(const SceneObject& element) {
  const Ref<Camera> camera = CameraController::MainCamera();
  if (!camera) return {};
  std::optional<Rect> box;
  for (const Ref<RectTransform>& part : element.GetAllInChildren<RectTransform>()) {
    const Rect local = part->LocalRect();
    // All four corners count, since a turned rectangle can have its outermost point at any of
    // them.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
      const Vec3 seen = camera->WorldToScreenPoint(part->Object().World().TransformPoint(Vec3(corner, 0)));
      if (seen.z <= 0) continue;
      // The first corner in view starts a box of no size. From (10, 20), a corner at (30, 5) makes
      // it (10, 5) to (30, 20).
      box = box ? Rect{glm::min(box->min, Vec2(seen)), glm::max(box->max, Vec2(seen))} : Rect{Vec2(seen), Vec2(seen)};
    }
  }
  return box;
}

}  // namespace battle
