/*
 * Small helpers shared by the models: they hang a mesh under an object as a named child, or add a
 * flat patch or a dark outline to a mesh in progress.
 */
#include "content/models/model_parts.h"

#include <algorithm>
#include <utility>

#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace content {

MeshRenderer& AddPart(SceneObject& parent, std::string name, Asset<Mesh> mesh, Vec3 position, Shadow shadow) {
  return parent.AddChild(std::move(name), position).Add<MeshRenderer>({.mesh = std::move(mesh), .shadow = shadow});
}

void AddPatch(MeshBuilder& mesh, Vec3 center, Vec2 size) {
  const Vec3 across = kRight * (size.x / 2);
  const Vec3 up = kUp * (size.y / 2);
  mesh.Face({center - across - up, center + across - up, center + across + up, center - across + up});
}

void AddOutline(MeshBuilder& mesh, std::vector<Vec2> profile, int sides) {
  // The reversed order turns the faces inward, so that the near side does not cover the shape. The
  // profile is a copy, so the caller's stays as it was.
  std::ranges::reverse(profile);
  mesh.Paint(paint::kInk).Lathe({}, profile, sides);
}

}  // namespace content
