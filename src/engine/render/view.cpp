/*
 * Builds the camera's matrix and tests shapes against the six planes around what it sees. A
 * plane's dot product with a point is the distance from it, positive inside, and a shape is
 * refused once it lies wholly outside one plane.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 View::ViewProjection() const {
  // The projection takes its edges at the near plane, while `spread` is given at depth 1.
  const Vec2 half = spread * nearDepth;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearDepth, farDepth) *
         glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Frustum::Frustum(const View& view) : Frustum(view, Vec2(-1), Vec2(1)) {}

Frustum::Frustum(const View& view, Vec2 lowerLeft, Vec2 upperRight) {
  const auto plane = [&view](Vec3 localNormal, float offset) {
    const Vec3 normal = view.rotation * glm::normalize(localNormal);
    return Vec4(normal, offset - glm::dot(normal, view.position));
  };
  const Vec2 low = lowerLeft * view.spread;
  const Vec2 high = upperRight * view.spread;
  // The side planes pass through the camera, so their offset is 0: a local point on the left edge
  // has x = low.x * z.
  _planes = {plane({1, 0, -low.x}, 0),  plane({-1, 0, high.x}, 0),        plane({0, 1, -low.y}, 0),
             plane({0, -1, high.y}, 0), plane(kForward, -view.nearDepth), plane(-kForward, view.farDepth)};
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&bounds](Vec4 plane) {
    // Half the box's extent along the normal: how far its centre may lie outside while a corner
    // still touches.
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f);
    return glm::dot(plane, Vec4(bounds.Center(), 1)) >= -reach;
  });
}

}  // namespace engine
