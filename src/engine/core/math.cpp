/*
 * Converts between angles, axes and quaternions, wrapping the angles that `ToEuler` and
 * `DeltaAngle` work with into one turn.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360.0f;

float WrapAngle(float degrees) {
  const float wrapped = degrees - kFullTurn * std::floor(degrees / kFullTurn);
  // An angle such as -1e-6 comes out as 359.999999, which a float rounds to 360, so the end of the
  // range is turned into 0.
  return wrapped < kFullTurn ? wrapped : 0.0f;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kVertical = 1e-4f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > kVertical) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `z` here. The part of `kRight` square to `z` serves instead,
  // unless `z` leans too far along x; then it cannot be parallel to `kUp`, and that cross product
  // is not zero.
  if (x == Vec3(0)) x = std::abs(z.x) < 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float DeltaAngle(float from, float to) {
  const float delta = WrapAngle(to - from);
  // From 10 to 350 the difference of 340 becomes -20.
  return delta > kFullTurn / 2 ? delta - kFullTurn : delta;
}

}  // namespace engine
