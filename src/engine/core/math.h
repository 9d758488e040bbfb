#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: +x right, +y up, +z forward. Angles are in degrees, and a positive turn about `kUp`
// takes forward to the right. Vectors start as zero, quaternions and matrices as the identity.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// A half-line; `direction` has length 1.
struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};

/// A box along the axes.
struct Bounds {
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  Vec3 min;
  Vec3 max;
};

/// The vector at length 1, or zero if it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : glm::vec<N, float>(0);
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` at 0 to `b` at 1, and no further either way.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies from `a` (0) to `b` (1), clamped; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

/// Drops the fraction. Values beyond the range give its ends, and NaN gives 0.
template <std::integral Int = int>
Int SaturatingCast(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

/// The nearest whole number, a half going to the even neighbour. Saturates.
inline int RoundToInt(double value) { return SaturatingCast(std::nearbyint(value)); }

/// A turn about an axis of any length.
Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat FromEuler(Vec3 degrees);

/// The angles, each from 0 up to 360, from which `FromEuler` makes this rotation.
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis is `forward`, with its up axis as near `up` as it can be. None for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

}  // namespace engine
