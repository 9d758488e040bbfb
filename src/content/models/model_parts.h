#pragma once

#include <string>
#include <vector>

#include "content/layer.h"
#include "engine/core/class_state.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class MeshBuilder;
}

namespace content {

/// The material slot of whatever wears a side's colour. It is white until it is given one.
inline constexpr int kSideSlot = 1;

/// What `Build(Arguments...)` returns, made at the first call in each engine: `Shared<CartMesh>()`.
template <auto Build, auto... Arguments>
const auto& Shared() {
  struct Built {
    decltype(Build(Arguments...)) value = Build(Arguments...);
  };
  return ClassState<Built>().value;
}

/// A new child that shows the mesh.
MeshRenderer& AddPart(SceneObject& parent, std::string name, Asset<Mesh> mesh, Vec3 position = {},
                      Shadow shadow = Shadow::None);

/// A rectangle that is seen only from +z: an eye or a buckle for two triangles.
void AddPatch(MeshBuilder& mesh, Vec3 center, Vec2 size);

/// Draws a dark line round a lathed shape, from wherever it is seen: a slightly larger shape, turned inside out. The
/// profile is that of the larger one, and runs upward as the shape's own does.
void AddOutline(MeshBuilder& mesh, std::vector<Vec2> profile, int sides);

/// The place of a block of shapes, turned by Euler degrees.
inline Transform Placed(Vec3 position, Vec3 degrees, float scale = 1) {
  return {position, FromEuler(degrees), Vec3(scale)};
}

}  // namespace content
