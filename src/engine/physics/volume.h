#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The space that a collider takes up: all points within `radius` of a box. A sphere's box is a point, a capsule's
/// an upright line, and a box has no radius.
struct Volume {
  enum class Kind { Box, Sphere, Capsule };

  bool operator==(const Volume&) const = default;

  /// Whether all its numbers are finite, and small enough to calculate with.
  bool IsSound() const;
  Bounds Enclosure() const;

  /// The point itself if it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
  bool TouchesSphere(Vec3 sphereCenter, float sphereRadius) const;
  /// Nothing for two boxes, or when a tilt makes it more than a sphere's test.
  std::optional<bool> Touches(const Volume& other) const;
  /// How far a sphere travels along the ray until it touches. Nothing if it misses or touches from the start.
  std::optional<float> Cast(const Ray& ray, float sphereRadius, float maxDistance) const;

  Kind kind = Kind::Box;
  Vec3 halfExtents;
  float radius = 0;
  Vec3 center;
  Quat rotation;
};

/// No sound volume or query reaches further from the origin.
inline constexpr float kWorldReach = 1e5f;

/// False for NaN too.
inline bool IsWithinWorld(Vec3 vector) { return glm::all(glm::lessThan(glm::abs(vector), Vec3(kWorldReach))); }

/// The part of a vector that lies along the ground.
inline Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace engine
