/*
 * Turns a placement relative to the parent's rectangle into an origin, a size and the object's
 * local position. Changes of size or placement run through `Place`, which reads the parent's
 * rectangle, writes the local position and then descends into the children. A mere move goes
 * through `SetAnchoredPosition` and leaves the children alone, since their rectangles depend on
 * this one's size and pivot and not on where it stands.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

namespace engine {

Placement Placement::At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = size};
}

Placement Placement::Stretched(Margins margins) {
  // With margins of 10 on the left and 30 on the right, the centre shifts by -10 and the width
  // shrinks by 40: in a parent from -100 to 100 the element spans -90 to 70.
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kTopRight,
          .position = (margins.LowerLeft() - margins.UpperRight()) * 0.5f,
          .sizeDelta = -margins.Sum()};
}

Vec2 RectTransform::AnchoredPosition() const {
  // What was set reads back exactly, without the rounding of the way there and back.
  const Vec2 local(Object().LocalPosition());
  return local == _placedAt ? _placement.position : local - _origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _placement.position = position;
  _placedAt = _origin + position;
  const Vec3 local = Object().LocalPosition();
  // Depth is kept, and an object that already stands there is not written to again.
  if (Vec2(local) != _placedAt) Object().SetLocalPosition({_placedAt, local.z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_placement.sizeDelta, sizeDelta) != sizeDelta) Place(AnchoredPosition());
}

void RectTransform::SetSize(Vec2 size) {
  // Solves the size formula in `Place` for the delta: for 150 in a parent of 200 with anchors half
  // its width apart, the delta is 50.
  if (size != _size) SetSizeDelta(size - ParentRect().Size() * (_placement.anchorMax - _placement.anchorMin));
}

Placement RectTransform::GetPlacement() const {
  Placement placement = _placement;
  placement.position = AnchoredPosition();
  return placement;
}

void RectTransform::SetPlacement(const Placement& placement) {
  _placement = placement;
  Place(placement.position);
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Transform& world = Object().World();
  const Vec2 center(world.TransformPoint({local.Center(), 0}));
  const Vec2 half = glm::abs(_size * Vec2(world.scale)) * 0.5f;
  // Half the extent of the turned box along each screen axis. An element of 100 by 40 turned by 90
  // degrees reaches 20 sideways and 50 upwards.
  const Vec2 reach = glm::abs(Vec2(world.rotation * kRight)) * half.x + glm::abs(Vec2(world.rotation * kUp)) * half.y;
  return {center - reach, center + reach};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
  const Transform& world = Object().World();
  return {world.InverseTransformPoint({point, world.position.z})};
}

bool RectTransform::Covers(Vec2 screenPoint) const {
  const Vec3 scale = Object().World().scale;
  // The scale is tested first, because a scale of zero on either axis cannot be inverted.
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnAttached() { Place(_placement.position); }

void RectTransform::OnParentChanged(Keep kept) {
  if (kept == Keep::Local) return Place(AnchoredPosition());
  // Read before `Place({})` moves the object to its new origin. The size is kept by solving for a
  // new delta, and the last call puts the object back where it was, now measured from that origin.
  const Vec3 local = Object().LocalPosition();
  _placement.sizeDelta = _size - ParentRect().Size() * (_placement.anchorMax - _placement.anchorMin);
  Place({});
  SetAnchoredPosition(Vec2(local) - _origin);
}

Rect RectTransform::ParentRect() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<RectTransform> rectangle = parent ? parent->Get<RectTransform>() : nullptr;
  return rectangle ? rectangle->LocalRect() : Rect{};
}

void RectTransform::Place(Vec2 anchoredPosition) {
  const Rect parent = ParentRect();
  const Vec2 span = _placement.anchorMax - _placement.anchorMin;
  // In a parent of width 200 with a central pivot, anchors at 0.25 and 0.75 and a pivot of 0 put
  // the origin at -100 + 200 * 0.25 = -50.
  _origin = parent.min + parent.Size() * (_placement.anchorMin + span * _placement.pivot);
  _size = parent.Size() * span + _placement.sizeDelta;
  SetAnchoredPosition(anchoredPosition);
  for (const SceneObject* child : Object().Children()) {
    if (const Ref<RectTransform> rectangle = child->Get<RectTransform>()) {
      // The argument is evaluated against the child's old origin, so a child moved directly keeps
      // its offset. This element's size must be set by now, as the child reads it through
      // `ParentRect`.
      rectangle->Place(rectangle->AnchoredPosition());
    }
  }
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& element = parent.AddChild(std::move(name));
  element.Add<RectTransform>(placement);
  return element;
}

}  // namespace engine
