#include "engine/physics/volume.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// From the nearest point of the volume's box to `point`; exactly zero inside.
Vec3 OffsetFromBox(const Volume& volume, Vec3 point) {
  const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
  return volume.rotation * (local - glm::clamp(local, -volume.halfExtents, volume.halfExtents));
}

bool IsUpright(const Volume& volume) { return volume.rotation.x == 0 && volume.rotation.z == 0; }

/// The centre of the sphere in `round` that comes nearest to `other`, where that is plain to see.
std::optional<Vec3> NearestSphere(const Volume& round, const Volume& other) {
  if (round.kind == Volume::Kind::Sphere) return round.center;
  if (round.kind == Volume::Kind::Box || !IsUpright(round) || !IsUpright(other)) return {};
  return round.center + kUp * std::clamp(other.center.y - round.center.y, -round.halfExtents.y, round.halfExtents.y);
}

}  // namespace

bool Volume::IsSound() const {
  return IsWithinWorld(center) && IsWithinWorld(halfExtents + radius) && std::isfinite(glm::dot(rotation, rotation));
}

Bounds Volume::Enclosure() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfExtents + radius;
  return {center - reach, center + reach};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
  const Vec3 offset = OffsetFromBox(*this, point);
  const float length = glm::length(offset);
  return length > radius ? point - offset * (1 - radius / length) : point;
}

bool Volume::TouchesSphere(Vec3 sphereCenter, float sphereRadius) const {
  return glm::length(OffsetFromBox(*this, sphereCenter)) <= radius + sphereRadius;
}

std::optional<bool> Volume::Touches(const Volume& other) const {
  if (const std::optional<Vec3> sphere = NearestSphere(*this, other)) return other.TouchesSphere(*sphere, radius);
  if (const std::optional<Vec3> sphere = NearestSphere(other, *this)) return TouchesSphere(*sphere, other.radius);
  return {};
}

// The volume is convex, so the sphere can always advance to the plane that touches it at the nearest point.
std::optional<float> Volume::Cast(const Ray& ray, float sphereRadius, float maxDistance) const {
  constexpr int kMostAdvances = 32;
  constexpr float kTouching = 1e-3f;
  if (TouchesSphere(ray.origin, sphereRadius)) return {};

  float distance = 0;
  for (int advance = 0; advance < kMostAdvances && distance <= maxDistance; ++advance) {
    const Vec3 offset = OffsetFromBox(*this, ray.At(distance));
    const float length = glm::length(offset);
    const float gap = length - radius - sphereRadius;
    if (gap <= kTouching) return distance;
    const float approach = -glm::dot(offset, ray.direction) / length;
    if (approach <= 0) return {};
    distance += gap / approach;
  }
  return {};
}

}  // namespace engine
