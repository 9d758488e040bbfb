/*
 * Works out, once at construction, what others ask of a mesh: its bounds, a radius that holds in
 * every pose, its slot count and its serial. Vertices never change afterwards, so none of these
 * can go stale.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Any thread may make a mesh.
std::atomic<uint64_t> meshesMade;

Bounds BoundsOf(std::span<const MeshVertex> vertices) {
  if (vertices.empty()) return {};
  // Starts from a vertex and not from zero, which would pull the origin into the bounds of a mesh
  // that lies away from it.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

/// The farthest that any pose carries a vertex from `center`, erring on the far side.
float PosedRadius(std::span<const MeshVertex> vertices, const PoseTable& poses, Vec3 center) {
  float radius = 0;
  for (int bone = 0; bone < poses.boneCount; ++bone) {
    std::vector<MeshVertex> part;
    std::ranges::copy_if(vertices, std::back_inserter(part), [bone](const auto& each) { return each.bone == bone; });
    if (part.empty()) continue;
    // Each bone moves its vertices by one affine transform, so the moved corners of their box
    // enclose them all. That takes eight points per pose instead of every vertex.
    const Bounds bounds = BoundsOf(part);
    for (int pose = 0; pose < poses.Count(); ++pose) {
      for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between low and high on each axis: 5 takes the high x, low y
        // and high z.
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        radius = std::max(radius, glm::distance(TransformPoint(poses.At(pose, bone), point), center));
      }
    }
  }
  return radius;
}

}  // namespace

MatrixRows RowsOf(const Mat4& matrix) {
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

Vec3 TransformPoint(const MatrixRows& rows, Vec3 point) {
  const Vec4 full(point, 1);
  return {glm::dot(rows[0], full), glm::dot(rows[1], full), glm::dot(rows[2], full)};
}

uint32_t Pack(Color color) {
  const auto byte = [](float channel) {
    // The comparison also turns NaN into 0 before it can reach the rounding.
    return channel > 0 ? static_cast<uint32_t>(std::lrint(std::min(channel, 1.0f) * 255)) : 0U;
  };
  return byte(color.r) | byte(color.g) << 8U | byte(color.b) << 16U | byte(color.a) << 24U;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, PoseTable poses, StandIn standIn)
    : _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _poses(std::move(poses)),
      _bounds(BoundsOf(_vertices)),
      _radius(std::max(glm::length(_bounds.Size()) / 2, PosedRadius(_vertices, _poses, _bounds.Center()))),
      _standIn(std::move(standIn)),
      _serial(++meshesMade) {
  // An instance is handed on unchanged to whichever mesh is drawn, so its pose must mean the same
  // in both.
  if (_standIn.mesh &&
      (_standIn.mesh->Poses().Count() != _poses.Count() || _standIn.mesh->Poses().boneCount != _poses.boneCount)) {
    throw std::invalid_argument("A mesh's stand-in must have the same poses.");
  }
  for (const MeshVertex& vertex : _vertices) {
    // Slots 0 and 2 give a count of 3. Counting `kNoSlot` would take it past `kMaxSlots`.
    if (vertex.slot != kNoSlot) _slotCount = std::max(_slotCount, vertex.slot + 1);
  }
}

}  // namespace engine
