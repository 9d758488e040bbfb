/*
 * Flattens the widget trees of the outermost canvases of one space into `_layers`, sorted from
 * back to front. Drawing walks that list forwards and the pointer test walks it backwards, so what
 * is drawn last is hit first. Each call that needs the list collects it anew.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/core/fault.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Leaves room for what sticks out of a cell, such as a badge.
bool IsFarOutside(const RectTransform& cell, const Rect& clip) {
  const Rect box = cell.ScreenRect();
  // The box is tripled about its centre, so a cell 100 wide is dropped only once its near edge is
  // 100 beyond the clip. A cell with an empty box is kept, since its children may still show.
  return !box.IsEmpty() && Rect::Around(box.Center(), box.Size() * 3.0f).Intersection(clip).IsEmpty();
}

bool IsHidden(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return true;
  const Ref<Canvas> canvas = object.Get<Canvas>();
  return canvas && !canvas->IsActiveAndEnabled();
}

}  // namespace

void CanvasStack::FitToScreen() {
  std::erase(_canvases, nullptr);
  for (const Ref<Canvas>& canvas : _canvases) canvas->FitToScreen();
}

void CanvasStack::Arrange() {
  std::erase(_arranged, nullptr);
  for (const Ref<Widget>& widget : _arranged) {
    if (widget->IsActiveAndEnabled()) Guarded("a layout", [&] { widget->Arrange(); });
  }
}

void CanvasStack::Draw(DrawList& list) {
  if (const std::optional<View>& view = list.CameraView()) {
    Collect(CanvasSpace::World, view->position);
    DrawLayers(list.WorldQuads());
  }
  Collect(CanvasSpace::Screen);
  DrawLayers(list.ScreenQuads());
}

Ref<SceneObject> CanvasStack::ElementAt(Vec2 screenPoint) {
  Collect(CanvasSpace::Screen);
  for (const Layer& layer : std::views::reverse(_layers)) {
    const Appearance& appearance = layer.appearance;
    if (!appearance.catchesPointer || !layer.widget->CatchesPointer()) continue;
    if (appearance.clip && !appearance.clip->Contains(screenPoint)) continue;
    if (layer.widget->Rectangle().Covers(screenPoint)) return layer.widget->Object();
  }
  return {};
}

void CanvasStack::Collect(CanvasSpace space, Vec3 eye) {
  _layers.clear();
  for (const Ref<Canvas>& canvas : _canvases) {
    // A nested canvas is skipped because the walk from its outermost canvas reaches it; starting
    // there too would list its widgets twice.
    if (!canvas || canvas->Space() != space || !canvas->IsActiveAndEnabled() || canvas->IsNested()) continue;
    const SceneObject& root = canvas->Object();
    CollectTree(root, {}, space == CanvasSpace::World ? glm::distance(eye, root.Position()) : 0.0f);
  }
  const auto depth = [](const Layer& layer) {
    // The distance is negated so that the furthest sorts first. The sequence keeps parents before
    // children and settles ties, which matters because the sort is not stable.
    return std::tuple(layer.appearance.sortingOrder, -layer.distance, layer.sequence);
  };
  if (!std::ranges::is_sorted(_layers, {}, depth)) std::ranges::sort(_layers, {}, depth);
}

void CanvasStack::CollectTree(const SceneObject& object, Appearance appearance, float distance) {
  if (IsHidden(object)) return;
  // The flag holds for direct children only, so it is cleared before this object's own widgets can
  // set it for theirs.
  const bool isCell = std::exchange(appearance.childrenAreCells, false);
  if (const Ref<RectTransform> element = object.Get<RectTransform>()) {
    // Returning here leaves out everything below the cell as well.
    if (isCell && appearance.clip && IsFarOutside(*element, *appearance.clip)) return;
    auto widgets = element->Widgets() | std::views::filter(&Widget::IsActiveAndEnabled);
    // All widgets of the object restyle before the first layer is stored, so a later one also
    // affects a graphic that comes before it on the same object.
    for (const Widget* widget : widgets) widget->Restyle(appearance);
    for (const Widget* widget : widgets) _layers.push_back({widget, appearance, distance, _layers.size()});
  }
  // The appearance goes down by value, so what one child changes does not reach its siblings.
  for (const SceneObject* child : object.Children()) CollectTree(*child, appearance, distance);
}

void CanvasStack::DrawLayers(QuadList& quads) const {
  for (const Layer& layer : _layers) {
    Guarded("drawing a widget", [&] { layer.widget->Draw(quads, layer.appearance); });
  }
}

}  // namespace engine
