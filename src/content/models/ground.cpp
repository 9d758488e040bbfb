#include "content/models/ground.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace content {
namespace {

constexpr float kHorizon = 1500;
/// Below y = 0, so that what lies on that plane does not flicker from afar.
constexpr float kDepth = 0.04f;
/// Of the grid along which the patches' outlines are traced.
constexpr float kCell = 2.8f;
/// The levels of `Patchiness` at which the ground takes its next shade.
constexpr std::array kContours = {-0.35f, 0.45f};

using Polygon = std::vector<Vec3>;

/// A smooth landscape of values from about -2 to 2, with features some 15 units across.
float Patchiness(Vec3 at) {
  return std::sin(at.x * 0.21f + 1.7f * std::sin(at.z * 0.13f + 1)) *
             std::cos(at.z * 0.24f + 1.9f * std::sin(at.x * 0.11f)) +
         0.45f * std::sin(at.x * 0.37f + at.z * 0.29f + 2) * std::sin(at.z * 0.41f - at.x * 0.23f);
}

/// A corner of a face, with its patchiness as its height.
Vec3 Sample(float x, float z) { return {x, Patchiness({x, 0, z}), z}; }

/// What is left of a convex polygon above (`side` 1) or below (-1) that height.
Polygon Clip(const Polygon& polygon, float height, float side) {
  Polygon kept;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec3 from = polygon[index];
    const Vec3 to = polygon[(index + 1) % polygon.size()];
    const bool isKept = (from.y - height) * side >= 0;
    if (isKept) kept.push_back(from);
    if (isKept != ((to.y - height) * side >= 0)) kept.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
  }
  return kept;
}

/// Cuts a triangle along the contours. The patches lie side by side and not on top of the ground, so that no pixel
/// is drawn twice and none flickers from afar.
void AddPatches(MeshBuilder& mesh, Polygon rest, Color darkest) {
  for (size_t band = 0; band <= kContours.size(); ++band) {
    const bool isLast = band == kContours.size();
    Polygon face = isLast ? rest : Clip(rest, kContours[band], -1);
    if (!isLast) rest = Clip(rest, kContours[band], 1);
    if (face.size() < 3) continue;
    for (Vec3& corner : face) corner.y = 0;
    mesh.Slot(0, Lerp(darkest, kWhite, static_cast<float>(band) / kContours.size())).Face(face);
  }
}

void AddField(MeshBuilder& mesh, Vec2 half, Color darkest) {
  const glm::ivec2 cells = glm::ceil(half * 2.0f / kCell);
  const auto corner = [&](int column, int row) {
    const Vec2 at = half * (Vec2(column, row) / Vec2(cells) * 2.0f - 1.0f);
    return Sample(at.x, at.y);
  };
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      AddPatches(mesh, {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1)}, darkest);
      AddPatches(mesh, {corner(column, row), corner(column + 1, row + 1), corner(column + 1, row)}, darkest);
    }
  }
}

/// The frame between two rectangles about the origin.
void AddFrame(MeshBuilder& mesh, Vec2 inner, Vec2 outer) {
  mesh.Around(2, [&] {
    mesh.Face({{-inner.x, 0, inner.y}, {-outer.x, 0, outer.y}, {outer.x, 0, outer.y}, {inner.x, 0, inner.y}});
    mesh.Face({{inner.x, 0, inner.y}, {outer.x, 0, outer.y}, {outer.x, 0, -outer.y}, {inner.x, 0, -inner.y}});
  });
}

}  // namespace

Asset<Mesh> GroundMesh(Vec2 halfSize, const GroundColors& colors) {
  MeshBuilder mesh;
  mesh.At({.position = -kUp * kDepth}, [&] {
    AddField(mesh, halfSize, colors.patchShade);
    AddFrame(mesh.Paint(colors.track), halfSize, halfSize + kTrackWidth);
    AddFrame(mesh.Slot(0, colors.outlandShade), halfSize + kTrackWidth, Vec2(kHorizon));
  });
  return mesh.Build();
}

}  // namespace content
