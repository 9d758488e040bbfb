/*
 * Builds shapes and judges them by figures taken from their triangles rather than by lists of
 * vertices. Measure sums up volume, openness and normals in one pass, and the tests compare these
 * with textbook volumes or with a second builder's result. A hole, a flipped face or a wrong size
 * each shows in a figure of its own.
 */
#include "engine/render/mesh_builder.h"

#include <functional>
#include <numbers>
#include <utility>

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Measures {
  /// Negative for a mesh that is inside out.
  float volume = 0;
  /// Zero for a closed mesh.
  Vec3 areaSum;
  int wrongNormals = 0;
};

// Each triangle and the origin span a tetrahedron, whose signed volume is added; for a closed mesh
// the parts outside cancel out, wherever it stands. The cross product is twice the triangle's
// area, pointing outward, and these sum to zero when no face is missing.
Measures Measure(const Mesh& mesh) {
  Measures measures;
  for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
    const auto corner = [&](size_t index) { return mesh.Vertices()[mesh.Indices()[first + index]]; };
    const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    measures.volume += glm::dot(corner(0).position, area) / 6;
    measures.areaSum += area;
    // Only the third corner is asked for the face's normal, which leaves the other two free to be
    // shared with faces that point elsewhere.
    if (glm::dot(glm::normalize(area), corner(2).normal) < 0.999f) ++measures.wrongNormals;
  }
  return measures;
}

TEST(MeshBuilderTest, SolidsAreClosedFaceOutwardAndHaveTheirSize) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // A U shape of 3 * 2 - 1 * 1 = 5, so a prism of height 2 holds 10. The reversed outline must
  // come out facing outward too.
  const std::vector<Vec2> notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    MeshBuilder shape;
    float volume;
    // A share of the volume, as flat sides cut into round shapes: 48 sides give a circle an area
    // of 3.133 instead of 3.142, well within 2 percent.
    float tolerance = 0.02f;
  } cases[] = {
      {"box", MeshBuilder().Box({1, 2, 3}, {1, 2, 3}), 6},
      {"bevelled box", MeshBuilder().Box({1, 2, 3}, {2, 2, 2}, 0.2f), 7.56f},
      {"cylinder", MeshBuilder().Cylinder({1, 0, 0}, 1, 2, 48), 2 * kPi},
      {"cone", MeshBuilder().Cone({}, 1, 3, 48), kPi},
      {"rod", MeshBuilder().Rod({1, 1, 1}, {1, 4, 5}, 1, 1, 48), 5 * kPi},
      {"ellipsoid", MeshBuilder().Ellipsoid({0, 5, 0}, {1, 2, 3}, 48), 8 * kPi},
      {"dome", MeshBuilder().Dome({}, 1, 3, 48), 2 * kPi},
      {"upright capsule", MeshBuilder().Capsule({0, 2, 0}, {}, 1, 48), 10 * kPi / 3},
      {"torus", MeshBuilder().Torus({}, 2, 1, 48, 48), 4 * kPi * kPi},
      {"rock", MeshBuilder().Rock({}, {1, 1, 1}, 7), 2.8f, 0.3f},
      {"plainer ellipsoid", MeshBuilder().Plainer().Ellipsoid({0, 5, 0}, {1, 2, 3}, 64), 8 * kPi},
      {"concave prism", MeshBuilder().Prism({}, notched, 2), 10},
      {"clockwise prism", MeshBuilder().Prism({}, {notched.rbegin(), notched.rend()}, 2), 10},
  };
  for (const auto& [name, shape, volume, tolerance] : cases) {
    SCOPED_TRACE(name);
    const Measures measures = Measure(*shape.Build());
    EXPECT_NEAR(measures.volume, volume, volume * tolerance);
    EXPECT_LT(glm::length(measures.areaSum), 1e-3f);
    EXPECT_EQ(measures.wrongNormals, 0);
  }
}

TEST(MeshBuilderTest, PlainerShapesTakeAQuarterFewerSidesAndStepsButNeverFewerThanThree) {
  const auto triangles = [](MeshBuilder& builder, int sides) {
    return builder.Sphere({}, 1, sides).Cylinder({0, 2, 0}, 1, 1, sides).Build()->TriangleCount();
  };
  // Three quarters of 6 is 4.5, which becomes 5; 3 would give 2.25 but stays at 3.
  for (const auto& [sides, asPlain] : {std::pair(8, 6), {6, 5}, {4, 3}, {3, 3}}) {
    MeshBuilder plainer;
    MeshBuilder plain;
    EXPECT_EQ(triangles(plainer.Plainer(), sides), triangles(plain, asPlain)) << sides;
  }
}

TEST(MeshBuilderTest, BlocksNestMirrorAndGiveTheBrushBack) {
  MeshBuilder builder;
  // The box appears at x = 2 and x = -2, both lifted by 10. Had the mirrored one kept its winding,
  // it would count as -1 and the total volume would be 1, not 3.
  builder.At({.position = {0, 10, 0}}, [&] { builder.Mirrored([&] { builder.Slot(2).Box({2, 0, 0}, Vec3(1)); }); });
  builder.Box({}, Vec3(1));
  const Asset<Mesh> mesh = builder.Build();

  EXPECT_NEAR(Measure(*mesh).volume, 3, 1e-3f);
  EXPECT_EQ(mesh->LocalBounds().min, Vec3(-2.5f, -0.5f, -0.5f));
  EXPECT_EQ(mesh->LocalBounds().max, Vec3(2.5f, 10.5f, 0.5f));
  // The highest slot in use is 2, so slots 0 to 2 count although 1 is empty.
  EXPECT_EQ(mesh->SlotCount(), 3);
  // The last box was added after the blocks, so it must be back at slot 0.
  EXPECT_EQ(mesh->Vertices()[mesh->Indices().back()].slot, 0);
}

TEST(MeshBuilderTest, FacesShareTheirVertices) {
  const Asset<Mesh> mesh = MeshBuilder().Sphere({}, 1, 12).Build();
  // Corners of its own for each face would make three vertices per triangle.
  EXPECT_LT(mesh->Vertices().size(), mesh->TriangleCount());
}

}  // namespace
}  // namespace engine
