#include "engine/render/mesh_instance.h"

#include <algorithm>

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

void MeshInstance::SetCutout(const Slab& slab) {
  constexpr float kThinnest = 1e-3f;
  cutout = Vec4(slab.axis, -glm::dot(slab.axis, slab.center)) / std::max(slab.halfWidth, kThinnest);
}

}  // namespace engine
