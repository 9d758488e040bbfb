/*
 * Fills in the record that the GPU reads for one showing of a mesh, and finds the spheres that
 * hold the mesh and its shadow.
 */
#include "engine/render/mesh_instance.h"

#include <algorithm>
#include <cmath>

namespace engine {

MeshInstance MeshInstance::At(const Transform& world, Color color, Shading shading) {
  MeshInstance instance{.world = RowsOf(world.Matrix()), .unlitSlots = shading == Shading::Unlit ? ~0U : 0U};
  instance.colors.fill(Pack(color));
  return instance;
}

void MeshInstance::SetSlot(int slot, Color color, bool isUnlit) {
  const uint32_t bit = 1U << slot;
  colors[slot] = Pack(color);
  unlitSlots = isUnlit ? unlitSlots | bit : unlitSlots & ~bit;
}

// The summed squares of the rows are the squared lengths of the columns, so a scale of (1, 3, 2)
// triples the radius.
Reach ReachOf(const Mesh& mesh, const MeshInstance& instance) {
  const MatrixRows& rows = instance.world;
  const Vec3 squaredScale(rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]);
  const float largestScale = std::sqrt(std::max({squaredScale.x, squaredScale.y, squaredScale.z}));
  return {TransformPoint(rows, mesh.LocalBounds().Center()), mesh.Radius() * largestScale};
}

// `sunlight` must point down. With centre (0, 4, 0), radius 1 and light (0.6, -0.8, 0), the shadow
// lies at (3, 0, 0) with radius 1.25.
Reach ShadowReach(const Reach& reach, Vec3 sunlight) {
  return {reach.center - sunlight * (reach.center.y / sunlight.y), reach.radius / -sunlight.y};
}

void MeshInstance::SetCutout(const Slab& slab) {
  // Keeps the division finite for a slab without width.
  constexpr float kThinnest = 1e-3f;
  cutout = Vec4(slab.axis, -glm::dot(slab.axis, slab.center)) / std::max(slab.halfWidth, kThinnest);
}

}  // namespace engine
