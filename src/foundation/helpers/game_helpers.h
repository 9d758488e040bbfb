#pragma once

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/layer.h"

namespace foundation {

inline Ref<Camera> MainCamera() { return Camera::Main(); }

/// Where the main camera's ray through the rectangle's position, taken as a pixel, meets the rectangle's plane.
/// The origin if it does not.
Vec3 GetWorldPosition(const RectTransform& rectangle);

/// The world position, the world rotation and the local scale.
void CopyTo(const SceneObject& source, SceneObject& target);
/// An empty object beside the source, with its tag and placement.
SceneObject& Clone(const SceneObject& source);

/// Carries the object round a world point and turns it by as much, starting from its pose at this call.
Tween DoRotateAround(Lifetime owner, SceneObject& target, Vec3 point, Vec3 axis, float angle, float duration);
inline Tween DoRotateAround(Lifetime owner, SceneObject& target, const SceneObject& point, Vec3 axis, float angle,
                            float duration) {
  return DoRotateAround(owner, target, point.Position(), axis, angle, duration);
}

constexpr bool Contains(LayerMask mask, int layerIndex) { return mask.Contains(layerIndex); }
constexpr bool EqualTo(LayerMask mask, int layerIndex) { return mask.Contains(layerIndex); }
inline bool Contains(LayerMask mask, const SceneObject& object) { return mask.Contains(object.Layer()); }

// None of these three clamps.
constexpr float MapTo01(float number, float fromMin, float fromMax) { return (number - fromMin) / (fromMax - fromMin); }
constexpr float MapFrom01(float number, float toMin, float toMax) { return toMin + (toMax - toMin) * number; }
constexpr float Map(float number, float fromMin, float fromMax, float toMin, float toMax) {
  return MapFrom01(MapTo01(number, fromMin, fromMax), toMin, toMax);
}

/// Without `max`.
inline int RandomNumber(int min, int max) { return Random().Range(min, max); }
/// With both ends.
inline float RandomNumber(float min, float max) { return Random().Range(min, max); }

inline float GetMax(Vec3 vector) { return std::max({vector.x, vector.y, vector.z}); }
inline float GetMin(Vec3 vector) { return std::min({vector.x, vector.y, vector.z}); }

/// The unit vector from `target` towards `source`.
inline Vec3 GetDirection(Vec3 source, Vec3 target) { return Normalized(source - target); }

}  // namespace foundation
