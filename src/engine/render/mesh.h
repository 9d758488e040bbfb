#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// The most material slots that a mesh can have.
inline constexpr int kMaxSlots = 4;
/// The slot of faces that keep their own colour. They are lit and faded as slot 0 is.
inline constexpr int kNoSlot = kMaxSlots;

/// An affine transform as the three rows of its matrix.
using MatrixRows = std::array<Vec4, 3>;

MatrixRows RowsOf(const Mat4& matrix);
Vec3 TransformPoint(const MatrixRows& rows, Vec3 point);

/// A byte for each channel, red in the lowest.
uint32_t Pack(Color color);

/// Faces are flat: a triangle takes its normal, colour and slot from its last vertex alone.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  /// A `Pack`ed colour, which the slot's colour multiplies.
  uint32_t color = 0;
  uint8_t slot = 0;
  uint8_t bone = 0;
};

/// Snapshots of a rig. Each holds, for every bone, the transform that takes its vertices from rest to the pose.
struct PoseTable {
  int Count() const { return boneCount > 0 ? static_cast<int>(bones.size()) / boneCount : 0; }
  const MatrixRows& At(int pose, int bone) const { return bones[pose * boneCount + bone]; }

  int boneCount = 0;
  std::vector<MatrixRows> bones;
};

class Mesh;

/// What is drawn in a mesh's place where it shows small: a plainer mesh, with the same slots and poses, that looks the
/// same from there.
struct StandIn {
  std::shared_ptr<const Mesh> mesh;
  /// It stands in where the radius of the mesh's reach covers fewer pixels than this.
  float belowPixels = 0;
};

/// Triangles that never change, shared as an `Asset<Mesh>`. `MeshBuilder` makes them. All that share one mesh are
/// drawn together, so build each once.
class Mesh {
 public:
  /// The front of a triangle a, b, c faces along cross(b - a, c - a).
  /// Throws for a stand-in whose poses differ in number.
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, PoseTable poses = {}, StandIn standIn = {});

  std::span<const MeshVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  /// Empty unless the mesh is rigged.
  const PoseTable& Poses() const { return _poses; }

  /// One more than the highest slot in use, and at least 1.
  int SlotCount() const { return _slotCount; }
  /// At rest.
  const Bounds& LocalBounds() const { return _bounds; }
  /// Of a sphere about the centre of the bounds that holds the mesh in every pose.
  float Radius() const { return _radius; }
  /// Differs between any two meshes that the process makes, even where one takes the place of another in memory.
  uint64_t Serial() const { return _serial; }
  /// Without a mesh if there is none.
  const StandIn& Distant() const { return _standIn; }

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  PoseTable _poses;
  int _slotCount = 1;
  Bounds _bounds;
  float _radius = 0;
  StandIn _standIn;
  uint64_t _serial;
};

}  // namespace engine
