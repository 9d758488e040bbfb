/*
 * Fits outermost screen canvases to the screen and answers what lies at a pixel. Each canvas
 * enters itself in the shared `CanvasStack` when attached; the stack does the hit tests and calls
 * `FitToScreen` again for every canvas it holds.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

// At least one pixel each way, because `FitToScreen` divides by the scale that comes from this.
Vec2 ScreenSize() { return glm::max(Vec2(Screen::Width(), Screen::Height()), 1.0f); }

}  // namespace

float Canvas::ScreenScale() {
  const Vec2 ratio = ScreenSize() / kReferenceSize;
  // The smaller ratio lets the whole reference size fit: 1080 x 2400 pixels give min(1, 1.25) = 1,
  // so the canvas becomes 1080 x 2400 units.
  return std::min(ratio.x, ratio.y);
}

Ref<SceneObject> Canvas::ElementAt(Vec2 screenPoint) { return ClassState<CanvasStack>().ElementAt(screenPoint); }

Ref<SceneObject> Canvas::PressTargetAt(Vec2 screenPoint) {
  const Ref<Component> handler = NearestHandler<PressHandler>(ElementAt(screenPoint));
  return handler ? &handler->Object() : nullptr;
}

bool Canvas::IsNested() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent && parent->GetInParent<Canvas>();
}

void Canvas::Restyle(Appearance& appearance) const {
  appearance.sortingOrder = _fields.sortingOrder;
  appearance.clip.reset();
  if (_fields.space == CanvasSpace::World) appearance.isDepthTested = _fields.isDepthTested;
}

void Canvas::OnAttached() {
  Widget::OnAttached();
  ClassState<CanvasStack>().Add(*this);
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (_fields.space != CanvasSpace::Screen || IsNested()) return;
  const float scale = ScreenScale();
  const Vec2 size = ScreenSize() / scale;
  if (Rectangle().Size() != size) Rectangle().SetPlacement({.sizeDelta = size});

  const Transform world{.position = {ScreenSize() * 0.5f, 0}, .scale = Vec3(scale)};
  if (Object().Position() == world.position && Object().World().scale == world.scale) return;
  const Ref<SceneObject> parent = Object().Parent();
  // The wanted pose is in world space, so below a parent it is first expressed in the parent's.
  Object().SetLocal(parent ? parent->World().Localize(world) : world);
}

}  // namespace engine
