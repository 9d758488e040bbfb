/*
 * Intersects rays with a plane and measures turns within it.
 */
#include "engine/core/plane.h"

#include <cmath>

namespace engine {

std::optional<Vec3> Plane::Raycast(const Ray& ray) const {
  constexpr float kParallel = 1e-6f;
  const float approach = glm::dot(ray.direction, normal);
  // This also covers a zero normal, and avoids a division by almost zero.
  if (std::abs(approach) < kParallel) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  return distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

float Plane::SignedAngle(Vec3 from, Vec3 to) const {
  // Both arguments scale with the lengths of the two vectors, so neither needs length 1.
  return glm::degrees(std::atan2(glm::dot(normal, glm::cross(from, to)), glm::dot(from, to)));
}

}  // namespace engine
