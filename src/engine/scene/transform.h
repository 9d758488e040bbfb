#pragma once

#include "engine/core/math.h"

namespace engine {

/// A position, rotation and scale.
struct Transform {
  Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
  /// Along an axis of scale 0 the result is 0.
  Vec3 InverseTransformPoint(Vec3 point) const { return Unscale(glm::conjugate(rotation) * (point - position)); }
  Vec3 Unscale(Vec3 vector) const;
  /// Whether it only moves things, as most parents do.
  bool IsShift() const { return rotation == Quat(1, 0, 0, 0) && scale == Vec3(1); }

  /// Where a child with that local transform ends up. Scales multiply axis by axis, so nothing is ever sheared.
  Transform operator*(const Transform& local) const;
  /// The local transform that puts a child at `world`.
  Transform Localize(const Transform& world) const;

  Mat4 Matrix() const;

  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
};

}  // namespace engine
