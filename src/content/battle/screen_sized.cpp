/*
 * Rescales its object after the updates, so that a canvas unit covers equally many pixels at any
 * depth.
 */
#include "content/battle/screen_sized.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace content {

void ScreenSized::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const View view = camera->CurrentView();
  // An object behind the camera would otherwise get a negative scale.
  const float depth = std::max(view.ToLocal(Object().Position()).z, view.nearDepth);
  const float pixel = 2 * view.spread.x * depth / camera->PixelSize().x;
  Object().SetLocalScale(Vec3(pixel * Canvas::ScreenScale()));
}

}  // namespace content
