#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 View::ViewProjection() const {
  const Vec2 half = spread * nearDepth;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearDepth, farDepth) *
         glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Frustum::Frustum(const View& view) {
  const auto plane = [&view](Vec3 localNormal, float offset) {
    const Vec3 normal = view.rotation * glm::normalize(localNormal);
    return Vec4(normal, offset - glm::dot(normal, view.position));
  };
  _planes = {plane({1, 0, view.spread.x}, 0),  plane({-1, 0, view.spread.x}, 0), plane({0, 1, view.spread.y}, 0),
             plane({0, -1, view.spread.y}, 0), plane(kForward, -view.nearDepth), plane(-kForward, view.farDepth)};
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&bounds](Vec4 plane) {
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f);
    return glm::dot(plane, Vec4(bounds.Center(), 1)) >= -reach;
  });
}

}  // namespace engine
