#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// What a camera sees at one moment.
struct View {
  bool operator==(const View&) const = default;

  /// A world point in the camera's axes: x right, y up, z its depth.
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
  /// From the world to clip space, whose depth runs from -1 to 1.
  Mat4 ViewProjection() const;

  Vec3 position;
  Quat rotation;
  /// Half the width and half the height of what is seen at a depth of 1.
  Vec2 spread{1};
  float nearDepth = 1;
  float farDepth = 1000;
};

/// The space that a view takes in. Its tests may pass a shape that lies just outside a corner.
class Frustum {
 public:
  /// All of space.
  Frustum() = default;
  explicit Frustum(const View& view);
  /// Of the part of the picture between those edges, each from -1 at the picture's left or bottom to 1.
  Frustum(const View& view, Vec2 lowerLeft, Vec2 upperRight);

  bool Touches(Vec3 center, float radius) const;
  bool Touches(const Bounds& bounds) const;

 private:
  /// Inward normals of length 1, with the offset in w.
  std::array<Vec4, 6> _planes{};
};

}  // namespace engine
