#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A flat surface without end. Until it has a normal, nothing meets it.
struct Plane {
  /// Where the ray meets it, from either side.
  std::optional<Vec3> Raycast(const Ray& ray) const;
  /// The turn about the normal, from -180 to 180, that takes one direction in the plane to another.
  float SignedAngle(Vec3 from, Vec3 to) const;

  Vec3 point;
  /// Of length 1.
  Vec3 normal;
};

}  // namespace engine
