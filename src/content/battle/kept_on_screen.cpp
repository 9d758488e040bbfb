#include "content/battle/kept_on_screen.h"

#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

/// How far `inner` must move along one axis to lie inside `outer`; centred if it is too large for that.
float Shift(float innerMin, float innerMax, float outerMin, float outerMax) {
  if (innerMax - innerMin > outerMax - outerMin) return (outerMin + outerMax - innerMin - innerMax) / 2;
  if (innerMin < outerMin) return outerMin - innerMin;
  if (innerMax > outerMax) return outerMax - innerMax;
  return 0;
}

Vec2 Shift(const Rect& inner, const Rect& outer) {
  return {Shift(inner.min.x, inner.max.x, outer.min.x, outer.max.x),
          Shift(inner.min.y, inner.max.y, outer.min.y, outer.max.y)};
}

}  // namespace

void KeptOnScreen::Awake() { _place = Object().LocalPosition(); }

void KeptOnScreen::LateUpdate() {
  // In canvas units.
  constexpr float kEdge = 8;
  constexpr float kTopRow = 140;  // The counters and the clock.
  const Ref<Camera> camera = Camera::Main();
  Object().SetLocalPosition(_place);
  if (!camera) return;
  const View view = camera->CurrentView();
  const Vec3 local = view.ToLocal(Object().Position());
  if (local.z <= view.nearDepth) return;

  // Pixels from the middle of the screen, and pixels for each world unit at the canvas's depth.
  const Vec2 screen(camera->PixelSize());
  const Vec2 middle = Vec2(local) / (Vec2(local.z) * view.spread) * screen / 2.0f;
  const float perUnit = screen.x / (2 * view.spread.x * local.z);
  const float perCanvasUnit = Object().World().scale.x * perUnit;
  const Rect shown{middle + _fields.shown.min * perCanvasUnit, middle + _fields.shown.max * perCanvasUnit};
  // One that is wholly off the screen belongs to something out of sight, and stays there.
  if (shown.Intersection(Rect::Around({}, screen)).IsEmpty()) return;
  const float scale = Canvas::ScreenScale();
  const Vec2 shift = Shift(shown, {-screen / 2.0f + kEdge * scale, screen / 2.0f - Vec2(kEdge, kTopRow) * scale});
  if (shift == Vec2(0)) return;
  Object().SetPosition(view.position + view.rotation * (local + Vec3(shift / perUnit, 0)));
}

}  // namespace content
