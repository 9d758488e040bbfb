#pragma once

#include <array>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

/// Shadows fall on the plane y = 0, and on flat things that lie no higher than this.
inline constexpr float kShadowHeight = 0.08f;

enum class Shadow {
  None,
  /// A round spot as wide as the mesh: the one for crowds.
  Blob,
  /// The mesh's own outline, at the cost of drawing it twice.
  Outline,
};

/// A sphere that holds what is drawn.
struct Reach {
  Vec3 center;
  float radius = 0;
};

/// One showing of a mesh, laid out as the GPU reads it.
struct MeshInstance {
  /// With one colour in every slot. The scale must not be negative.
  static MeshInstance At(const Transform& world, Color color = kWhite, Shading shading = Shading::Lit);

  Vec3 Position() const { return {world[0].w, world[1].w, world[2].w}; }
  void SetSlot(int slot, Color color, bool isUnlit);
  void SetCutout(const Slab& slab);

  MatrixRows world;
  /// The world points p that show have dot(cutout, (p, 1)) between -1 and 1.
  Vec4 cutout;
  /// `Pack`ed, by slot.
  std::array<uint32_t, kMaxSlots> colors{};
  /// A bit for each slot.
  uint32_t unlitSlots = 0;
  /// A row of the mesh's pose table.
  uint32_t pose = 0;
};

/// Of the mesh in every pose.
Reach ReachOf(const Mesh& mesh, const MeshInstance& instance);
/// Of the shadow on the ground of what lies within the reach, in light that falls along `sunlight`.
Reach ShadowReach(const Reach& reach, Vec3 sunlight);

}  // namespace engine
