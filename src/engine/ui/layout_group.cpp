/*
 * Lays out a row or column in two passes: the first sizes the children and adds up the room they
 * need, the second places them. Between the two, the group may take the size of its content, so
 * placing has to read the inner rectangle afresh.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

template <class Visit>
void ForEachCell(const SceneObject& group, const Visit& visit) {
  for (const SceneObject* child : group.Children()) {
    if (const Ref<RectTransform> cell = child->IsActive() ? child->Get<RectTransform>() : nullptr) visit(*cell);
  }
}

/// A cell that stretched with the group would grow without end in one that fits its content.
void Unstretch(RectTransform& cell) {
  const Placement placement = cell.GetPlacement();
  if (placement.anchorMin == placement.anchorMax) return;
  cell.SetPlacement({.pivot = placement.pivot, .sizeDelta = cell.Size()});
}

}  // namespace

void LayoutGroup::OnAttached() {
  Widget::OnAttached();
  KeepArranged();
}

void LayoutGroup::Arrange() {
  const Vec2 needed = MeasureChildren();
  const Vec2 fitted = needed + _fields.padding.Sum();
  const Vec2 size = Rectangle().Size();
  Rectangle().SetSize({_fields.fitsWidth ? fitted.x : size.x, _fields.fitsHeight ? fitted.y : size.y});
  PlaceChildren(needed);
}

Rect LayoutGroup::InnerRect() const {
  const Rect outer = Rectangle().LocalRect();
  return {outer.min + _fields.padding.LowerLeft(), outer.max - _fields.padding.UpperRight()};
}

Vec2 LayoutGroup::MeasureChildren() {
  const float breadth = InnerRect().Size()[Across()];
  Vec2 needed{};
  float gap = 0;
  ForEachCell(Object(), [&](RectTransform& cell) {
    Unstretch(cell);
    Vec2 size = cell.Size();
    if (_fields.stretchesChildren) size[Across()] = breadth;
    cell.SetSize(size);
    // The cell's own widgets may resize it, as a nested group that fits its content does, so its
    // size is read again below instead of using `size`.
    ArrangeWidgets(cell);
    // The exchange yields 0 for the first cell and the spacing from then on: three cells of 100
    // with a spacing of 10 need 100 + 110 + 110 = 320.
    needed[Along()] += std::exchange(gap, _fields.spacing) + cell.Size()[Along()];
    needed[Across()] = std::max(needed[Across()], cell.Size()[Across()]);
  });
  return needed;
}

void LayoutGroup::PlaceChildren(Vec2 needed) {
  const Rect inner = InnerRect();
  const bool isColumn = _fields.orientation == Orientation::Vertical;
  const float start = (inner.min + (inner.Size() - needed) * _fields.alignment)[Along()];
  float used = 0;
  ForEachCell(Object(), [&](RectTransform& cell) {
    const Vec2 size = cell.Size();
    Vec2 corner = inner.min + (inner.Size() - size) * _fields.alignment;
    // A column runs from the top while y grows upwards. With those three cells the lower edges lie
    // 220, 110 and 0 above `start`; a row simply adds up from the left.
    corner[Along()] = start + (isColumn ? needed.y - used - size.y : used);
    used += size[Along()] + _fields.spacing;

    // The position is that of the pivot, so the pivot's share of the size is added to the corner.
    const Vec3 position(corner + size * cell.Pivot(), cell.Object().LocalPosition().z);
    if (position != cell.Object().LocalPosition()) cell.Object().SetLocalPosition(position);
  });
}

}  // namespace engine
