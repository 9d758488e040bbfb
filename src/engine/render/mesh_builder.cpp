/*
 * Collects triangles as loose corners, each with the look that the brush has when its face is
 * added, and welds them into shared vertices on `Build`. Brush settings thus affect only the faces
 * that come after them. `Face` places, jitters and shades the corners; `Welder` then relies on a
 * triangle taking its look from its last vertex alone.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

/// Equal for the corners that faces share.
std::array<int, 3> GridPoint(Vec3 position) {
  constexpr float kStepsPerUnit = 4096;
  const Vec3 steps = position * kStepsPerUnit;
  // Rounding lets corners that differ by float error meet: 0.5 and 0.50001 both become 2048.
  return {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
}

bool LookAlike(const MeshVertex& a, const MeshVertex& b) {
  return a.color == b.color && a.slot == b.slot && glm::dot(a.normal, b.normal) > 0.99999f;
}

/// Shares vertices between triangles. Each needs only one vertex that carries its look, so a mesh comes to about
/// one vertex for each face instead of one for each corner of each face.
class Welder {
 public:
  void Add(std::span<const MeshVertex, 3> triangle) {
    // The carrier goes last and the other two follow in turn, so the winding stays the same:
    // carrier 0 gives 1, 2, 0. The others lend only their position and bone, so any vertex at
    // their place will do.
    const size_t last = PickCarrier(triangle);
    const uint32_t carrier = Claim(triangle[last]);
    indices.insert(indices.end(), {VerticesAt(triangle[(last + 1) % 3]).front(),
                                   VerticesAt(triangle[(last + 2) % 3]).front(), carrier});
  }

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

 private:
  /// Never empty.
  std::vector<uint32_t>& VerticesAt(const MeshVertex& corner) {
    std::vector<uint32_t>& shared = _byPlace[{GridPoint(corner.position), corner.bone}];
    // Holds the place without a look, until `Claim` gives it one.
    if (shared.empty()) shared.push_back(Append({.position = corner.position, .normal = kUp, .bone = corner.bone}));
    return shared;
  }

  uint32_t Append(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    _isClaimed.push_back(false);
    return static_cast<uint32_t>(vertices.size() - 1);
  }

  std::optional<uint32_t> FindAlike(const MeshVertex& corner) {
    for (const uint32_t index : VerticesAt(corner)) {
      if (_isClaimed[index] && LookAlike(vertices[index], corner)) return index;
    }
    return {};
  }

  size_t PickCarrier(std::span<const MeshVertex, 3> triangle) {
    // Prefers a corner that already has this look, then one whose vertex is still free; both cost
    // no new vertex. If there is neither, the search ends at 3, which the remainder turns into
    // corner 0, and `Claim` adds a vertex there.
    auto corner = std::ranges::find_if(triangle, [this](const auto& each) { return FindAlike(each).has_value(); });
    if (corner == triangle.end()) {
      corner = std::ranges::find_if(triangle,
                                    [this](const auto& each) -> bool { return !_isClaimed[VerticesAt(each).front()]; });
    }
    return static_cast<size_t>(corner - triangle.begin()) % 3;
  }

  uint32_t Claim(const MeshVertex& corner) {
    if (const std::optional<uint32_t> alike = FindAlike(corner)) return *alike;
    std::vector<uint32_t>& shared = VerticesAt(corner);
    const Vec3 position = vertices[shared.front()].position;
    // Only a place's first vertex can be unclaimed, so looking at the last one is enough to tell
    // whether a new one is needed.
    if (_isClaimed[shared.back()]) shared.push_back(Append({}));
    vertices[shared.back()] = corner;
    // Keeps the position of the first vertex at this place. Corners that merely round to the same
    // grid point would otherwise leave cracks between faces.
    vertices[shared.back()].position = position;
    _isClaimed[shared.back()] = true;
    return shared.back();
  }

  std::map<std::pair<std::array<int, 3>, uint8_t>, std::vector<uint32_t>> _byPlace;
  /// Whether a vertex carries some triangle's look.
  std::vector<bool> _isClaimed;
};

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
  _brush.color = color;
  _brush.slot = kNoSlot;
  return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot, Color shade) {
  // This refuses `kNoSlot` too, which only `Paint` sets. The brush is unchanged when it throws.
  if (slot < 0 || slot >= kMaxSlots) throw std::out_of_range(fmt::format("A mesh can have no slot {}.", slot));
  _brush.color = shade;
  _brush.slot = slot;
  return *this;
}

MeshBuilder& MeshBuilder::Bind(Bone bone) {
  _brush.bone = bone;
  return *this;
}

MeshBuilder& MeshBuilder::Jitter(float distance, uint64_t seed) {
  _brush.jitter = distance;
  _brush.jitterSeed = seed;
  return *this;
}

MeshBuilder& MeshBuilder::Mottle(float share) {
  _brush.mottle = share;
  return *this;
}

MeshBuilder& MeshBuilder::Plainer() {
  _isPlainer = true;
  return *this;
}

Vec3 MeshBuilder::Place(Vec3 corner) const {
  if (_brush.jitter > 0) {
    // Seeded by the place, so that faces stay joined.
    uint64_t seed = _brush.jitterSeed;
    // Each step seeds the stream for the next, so the order of the coordinates counts and 1, 2, 3
    // gets another shift than 3, 2, 1.
    for (const int step : GridPoint(corner)) seed = RandomStream(seed + static_cast<uint32_t>(step)).Bits();
    // Shifted before the matrix applies, so the brush's scale also scales the jitter.
    corner += RandomStream(seed).InsideUnitSphere() * _brush.jitter;
  }
  return _brush.matrix * Vec4(corner, 1);
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners) {
  constexpr float kLeastArea = 1e-9f;
  // A mirroring matrix reverses the winding, which would turn the faces inside out; the swap below
  // turns them back.
  const bool isMirrored = glm::determinant(_brush.matrix) < 0;
  // Drawn once per face, so that all its triangles share one shade, and drawn even without
  // mottling, so that `Mottle` does not shift the values of later faces.
  const Color color = (_brush.color * (1 - _mottling.Value() * _brush.mottle)).WithAlpha(1);
  // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3. It suits convex faces, and
  // fewer than three corners add nothing.
  for (size_t third = 2; third < corners.size(); ++third) {
    std::array triangle{Place(corners[0]), Place(corners[third - 1]), Place(corners[third])};
    if (isMirrored) std::swap(triangle[1], triangle[2]);
    const Vec3 area = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    // Skips triangles that have collapsed to a line or point, whose normal would come from a
    // division by zero.
    if (glm::length(area) < kLeastArea) continue;
    for (const Vec3& position : triangle) {
      _corners.push_back({position, glm::normalize(area), Pack(color), static_cast<uint8_t>(_brush.slot),
                          static_cast<uint8_t>(_brush.bone)});
    }
  }
  return *this;
}

Asset<Mesh> MeshBuilder::Build(PoseTable poses, StandIn standIn) const {
  Welder welder;
  // `Face` adds corners three at a time, so each step takes one whole triangle. The builder itself
  // is left as it was and can build again.
  for (size_t first = 0; first < _corners.size(); first += 3) welder.Add(std::span(_corners).subspan(first).first<3>());
  return std::make_shared<const Mesh>(std::move(welder.vertices), std::move(welder.indices), std::move(poses),
                                      std::move(standIn));
}

}  // namespace engine
