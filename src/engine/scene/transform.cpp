/*
 * Composes, inverts and flattens transforms that scale first, then rotate, then move.
 */
#include "engine/scene/transform.h"

namespace engine {

Vec3 Transform::Unscale(Vec3 vector) const {
  // Dividing by a zero scale would give infinity or NaN, which would spread to whatever is
  // computed from it.
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0.0f;
  return vector;
}

Transform Transform::operator*(const Transform& local) const {
  return {TransformPoint(local.position), rotation * local.rotation, scale * local.scale};
}

Transform Transform::Localize(const Transform& world) const {
  // The conjugate undoes a rotation only at unit length, so rounding drift is normalized away.
  return {InverseTransformPoint(world.position), glm::normalize(glm::conjugate(rotation) * world.rotation),
          Unscale(world.scale)};
}

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
