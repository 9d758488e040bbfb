/*
 * Places, copies and turns scene objects through their world pose. `Clone` builds on `CopyTo`, and
 * the rotation tween works from a pose captured when it is created.
 */
#include "foundation/helpers/game_helpers.h"

#include "engine/core/plane.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace foundation {

Vec3 GetWorldPosition(const RectTransform& rectangle) {
  const Plane plane{.point = rectangle.Object().Position(), .normal = rectangle.Object().Forward()};
  // Only x and y of the position serve as the pixel. A main camera has to exist.
  return plane.Raycast(MainCamera()->ScreenPointToRay(Vec2(plane.point))).value_or(Vec3());
}

void CopyTo(const SceneObject& source, SceneObject& target) {
  target.SetPosition(source.Position());
  target.SetRotation(source.Rotation());
  target.SetLocalScale(source.LocalScale());
}

SceneObject& Clone(const SceneObject& source) {
  SceneObject& clone = Scene::Create(source.Name() + "(Clone)");
  clone.SetTag(source.Tag());
  CopyTo(source, clone);
  // Parented last and with `Keep::World`, so that the parent's own pose does not shift the
  // position just copied.
  clone.SetParent(source.Parent(), Keep::World);
  return clone;
}

Tween DoRotateAround(Lifetime owner, SceneObject& target, Vec3 point, Vec3 axis, float angle, float duration) {
  // Each step is worked out from the starting pose and not from the last step, so rounding errors
  // do not add up. An object at (2, 0, 0) turned 180 degrees about the upright axis through the
  // origin ends at (-2, 0, 0).
  const auto place = [object = Ref(target), start = target.World(), point, axis](float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    object->SetPosition(point + turn * (start.position - point));
    object->SetRotation(start.rotation * turn);
  };
  return tween::Value(owner, 0.0f, angle, duration, place).SetTarget(target);
}

}  // namespace foundation
