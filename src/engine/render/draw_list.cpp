#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF;
constexpr uint64_t kEmptyHash = 0xCBF29CE484222325;

/// Carries the hash on over the bytes (FNV-1a).
uint64_t HashOf(std::span<const std::byte> bytes, uint64_t hash) {
  for (const std::byte byte : bytes) hash = (hash ^ static_cast<uint64_t>(byte)) * 0x100000001B3;
  return hash;
}

uint32_t AlphaOf(uint32_t packed) { return packed >> 24U; }

// Adding the squared rows sums each column, so this is the length of each column; the fourth, the
// translation, is dropped.
Vec3 ScaleOf(const MatrixRows& rows) {
  return glm::sqrt(Vec3(rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]));
}

/// Whether the cut-out leaves nothing of the mesh.
bool IsCutAway(const Mesh& mesh, const MeshInstance& instance, Vec3 center) {
  const Vec4 cutout = instance.cutout;
  // The cut-out's axis in mesh space, so that the box at rest can be measured along it. A point is
  // inside while its dot product with the cut-out lies between -1 and 1, and `reach` widens that
  // by the box's half extent. A cut-out of zeros cuts nothing away.
  const Vec3 localAxis = instance.world[0] * cutout.x + instance.world[1] * cutout.y + instance.world[2] * cutout.z;
  const float reach = glm::dot(glm::abs(localAxis), mesh.LocalBounds().Size() * 0.5f);
  return std::abs(glm::dot(cutout, Vec4(center, 1))) >= 1 + reach;
}

Asset<Mesh> MakeBlob() {
  constexpr uint32_t kSides = 12;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t side = 0; side < kSides; ++side) {
    vertices.push_back({.position = AngleAxis(360.0f * static_cast<float>(side) / kSides, kUp) * kForward});
    // A fan around vertex 0: 12 vertices give 10 triangles.
    if (side >= 2) indices.insert(indices.end(), {0, side - 1, side});
  }
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void DrawList::Begin(const std::optional<View>& view, const Sky& sky, PixelSize picture) {
  _view = view;
  if (view) {
    _frustum = Frustum(*view);
    _pixelsPerUnit = static_cast<float>(picture.height) / 2 / view->spread.y;
  }
  _sky = sky;
  _sky.light.direction = Normalized(sky.light.direction);
  for (MeshBatches* batches : {&_solid, &_seeThrough, &_shadows, &_stillSolid}) batches->Clear();
  _stillKey = kEmptyHash;
  _worldQuads.Clear();
  _screenQuads.Clear();
}

void DrawList::End() {
  if (_view) _seeThrough.SortFarFirst(*_view);
}

void DrawList::Add(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow) {
  Add(mesh, instance, shadow, _solid);
}

void DrawList::AddStill(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow) {
  // What was culled or went to the see-through batch leaves the key as it was.
  if (!Add(mesh, instance, shadow, _stillSolid)) return;
  const uint64_t serial = mesh->Serial();
  _stillKey = HashOf(std::as_bytes(std::span(&serial, 1)), _stillKey);
  _stillKey = HashOf(std::as_bytes(std::span(&instance, 1)), _stillKey);
}

bool DrawList::Add(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow, MeshBatches& solid) {
  const auto [center, radius] = ReachOf(*mesh, instance);
  // Only slots in use count. Alphas of 255 and 128 make the mesh see-through; only when the
  // strongest is 0 is it dropped.
  const auto [faintest, strongest] =
      std::ranges::minmax(std::span(instance.colors).first(mesh->SlotCount()), {}, AlphaOf);
  if (radius == 0 || AlphaOf(strongest) == 0 || IsCutAway(*mesh, instance, center)) return false;

  const bool isSolid = AlphaOf(faintest) == kOpaque;
  const bool isSeen = Sees(center, radius);
  const Asset<Mesh>& shown = ShowsSmall(*mesh, center, radius) ? mesh->Distant().mesh : mesh;
  if (isSeen) (isSolid ? solid : _seeThrough).Add(shown, instance);
  const bool isBuried = center.y + radius < 0;
  if (!isSolid || isBuried || shadow == Shadow::None) return isSolid && isSeen;

  // A mesh outside the view can still cast a shadow into it, so the shadow's own reach is tested.
  const Reach shade = ShadowReach({center, radius}, _sky.light.direction);
  if (!Sees(shade.center, shade.radius)) return isSeen;
  if (shadow == Shadow::Blob) {
    AddBlob(*mesh, instance, ScaleOf(instance.world));
  } else {
    _shadows.Add(shown, instance);
  }
  return isSeen;
}

bool DrawList::ShowsSmall(const Mesh& mesh, Vec3 center, float radius) const {
  const StandIn& standIn = mesh.Distant();
  if (!standIn.mesh || !_view) return false;
  const float depth = _view->ToLocal(center).z;
  return depth > 0 && radius * _pixelsPerUnit < standIn.belowPixels * depth;
}

void DrawList::AddBlob(const Mesh& mesh, const MeshInstance& instance, Vec3 scale) {
  if (!_blob) _blob = MakeBlob();
  const Vec3 size = mesh.LocalBounds().Size() * scale;
  // The mean of the two half widths: 2 by 4 gives 1.5.
  const float radius = (size.x + size.z) / 4;
  // Straight below the mesh, so that it tells where a carried thing will land, and nudged away from the sun.
  const Vec3 spot = instance.Position() + _sky.light.direction * (radius * 0.6f);
  _shadows.Add(_blob, {.world = {Vec4(radius, 0, 0, spot.x), Vec4(0, 1, 0, 0), Vec4(0, 0, radius, spot.z)}});
}

}  // namespace engine
