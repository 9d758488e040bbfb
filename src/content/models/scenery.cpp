/*
 * Builds the plants, rocks, hills and fence that dress a map, from a few low-sided shapes each.
 * Small helpers add one tuft, flower or pebble to a mesh, and the functions above them combine
 * these into a finished asset. A landscape's scenery is two lists of such assets, the low things
 * first and the tall ones second. The hills are about 1 in radius at ground level.
 */
#include "content/models/scenery.h"

#include <cstdint>

#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using namespace paint;

constexpr Color kBlade = Color::Hex(0x6CC24A);
constexpr Color kLime = Color::Hex(0x86D63F);
constexpr Color kFir = Color::Hex(0x2E9E62);
constexpr Color kCactus = Color::Hex(0x55B868);
constexpr Color kDryGrass = Color::Hex(0xC9B052);
constexpr Color kSandstone = Color::Hex(0xDE9B62);
constexpr Color kBlossom = Color::Hex(0xFF9EC4);
constexpr Color kDrift = Color::Hex(0xF2F8FF);

void AddTuft(MeshBuilder& mesh, Vec3 base, Color color) {
  mesh.Paint(color).At({.position = base}, [&] {
    // The index makes the blades unequal, 0.55, 0.7 and 0.85 long, and the tilt leans them
    // outward.
    mesh.Around(3, [&](int blade) {
      const float height = 0.55f + 0.15f * static_cast<float>(blade);
      mesh.At(Placed({0, 0, 0.08f}, {28, 0, 0}), [&] { mesh.Lathe({}, {{0.15f, 0}, {0, height}}, 3); });
    });
  });
}

void AddFlower(MeshBuilder& mesh, Vec3 base, Color petals) {
  mesh.Paint(petals).Disc(base + kUp * 0.16f, 0.27f, 5);
  // Golden petals get a bronze centre, as a gold one would not show on them.
  mesh.Paint(petals == kGold ? kBronze : kGold).Lathe(base + kUp * 0.16f, {{0.12f, 0}, {0, 0.08f}}, 3);
}

void AddPebble(MeshBuilder& mesh, Vec3 base, float radius, Color color) {
  mesh.Paint(color).Lathe(base, {{radius, 0}, {radius * 0.6f, radius * 0.6f}, {0, radius * 0.65f}}, 5);
}

Asset<Mesh> Tufts(Color color) {
  MeshBuilder mesh;
  for (const Vec3& base : {Vec3(0), Vec3(0.8f, 0, 0.4f), Vec3(-1.9f, 0, 2.2f)}) AddTuft(mesh, base, color);
  return mesh.Build();
}

Asset<Mesh> Flowers(Color petals) {
  MeshBuilder mesh;
  for (const Vec3& base : {Vec3(0), Vec3(0.8f, 0, 0.35f), Vec3(0.15f, 0, 0.95f)}) AddFlower(mesh, base, petals);
  AddTuft(mesh, {-0.7f, 0, 0.5f}, kBlade);
  return mesh.Build();
}

Asset<Mesh> Pebbles(Color color, float radius) {
  MeshBuilder mesh;
  AddPebble(mesh, {}, radius, color);
  // The offset grows with the radius, so the two keep apart at any size: they are about 1.75 radii
  // from centre to centre, and their own radii add up to 1.55.
  AddPebble(mesh, Vec3(1.6f, 0, 0.7f) * radius, radius * 0.55f, color);
  return mesh.Build();
}

Asset<Mesh> Succulent() {
  MeshBuilder mesh;
  mesh.Paint(kCactus).Lathe({}, {{0.28f, 0}, {0.38f, 0.3f}, {0, 0.55f}}, 6);
  // The petals lie 0.16 above the base, at 0.56, just clear of the tip at 0.55.
  AddFlower(mesh, kUp * 0.4f, kBlossom);
  AddPebble(mesh, {0.7f, 0, -0.2f}, 0.22f, kSandstone);
  return mesh.Build();
}

Asset<Mesh> LeafyTree(Color leaves) {
  MeshBuilder mesh;
  mesh.Paint(kDarkWood).Lathe({}, {{0.5f, 0}, {0.3f, 2}}, 5);
  // Roughened only after the trunk is drawn. The crown reaches down to 3.3 - 1.9 = 1.4 and so
  // hides the trunk's open top at 2.
  mesh.Paint(leaves).Mottle(0.06f).Jitter(0.2f).Ellipsoid({0, 3.3f, 0}, {2.1f, 1.9f, 2.1f}, 7);
  mesh.Sphere({1.4f, 2.4f, -0.7f}, 1.2f, 5);
  return mesh.Build();
}

Asset<Mesh> Pine(Color tips) {
  MeshBuilder mesh;
  mesh.Paint(kDarkWood).Lathe({}, {{0.4f, 0}, {0.3f, 1.1f}}, 4);
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    // The tiers start at 1, 2.4 and 3.8 and are 2.3 high, so the point of one is inside the next:
    // the first ends at 3.3. The lowest starts below the trunk's top at 1.1.
    const Vec3 base = kUp * (1 + 1.4f * tier);
    const float radius = 2.1f - 0.5f * tier;
    mesh.Paint(kFir).Lathe(base, {{radius, 0}, {radius * 0.72f, 0.65f}}, 6);
    mesh.Paint(tips).Lathe(base, {{radius * 0.72f, 0.65f}, {0, 2.3f}}, 6);
  }
  return mesh.Build();
}

Asset<Mesh> Cactus() {
  MeshBuilder mesh;
  mesh.Paint(kCactus).Mottle(0.1f).Lathe({}, {{0.6f, 0}, {0.7f, 3.7f}, {0, 4.4f}}, 6);
  mesh.Mirrored([&](bool isMirrored) {
    // The two arms branch off at different heights, so that the cactus is not symmetrical.
    const float height = isMirrored ? 1.3f : 2;
    mesh.Rod({0.4f, height, 0}, {1.5f, height + 0.3f, 0}, 0.4f, 0.4f, 4);
    mesh.Lathe({1.45f, height, 0}, {{0.42f, 0}, {0.46f, 1.4f}, {0, 1.85f}}, 5);
  });
  AddFlower(mesh, kUp * 4.25f, kBlossom);
  return mesh.Build();
}

Asset<Mesh> Boulders(Color color, Color top) {
  MeshBuilder mesh;
  mesh.Jitter(0.25f, 3).Mottle(0.08f);
  // The smaller copy is turned by 40 degrees, so that it does not look like the first.
  for (const Transform& place : {Transform{}, Placed({1.8f, 0, -0.8f}, {0, 40, 0}, 0.55f)}) {
    mesh.At(place, [&] {
      // Starts at -0.3, so that the jittered foot stays in the ground.
      mesh.Paint(color).Lathe({}, {{1.4f, -0.3f}, {1.5f, 0.7f}, {1, 1.5f}}, 5);
      mesh.Paint(top).Lathe({}, {{1, 1.5f}, {0, 1.8f}}, 5);
    });
  }
  return mesh.Build();
}

/// A hill whose top goes on from the last point of its flank. It starts below ground, so that its rough foot is buried.
Asset<Mesh> Hill(const std::vector<Vec2>& flank, std::vector<Vec2> top, int sides, float roughness) {
  MeshBuilder mesh;
  mesh.Jitter(roughness, 7).Mottle(0.05f).Slot(0).Lathe({}, flank, sides);
  // Joins the top to the flank without a gap, so `flank` must not be empty. The knoll's top thus
  // starts at {0.6, 0.62}. The two parts have different slots and can be coloured apart.
  top.insert(top.begin(), flank.back());
  return mesh.Slot(1).Lathe({}, top, sides).Build();
}

}  // namespace

Scenery MeadowScenery() {
  const Asset<Mesh> tufts = Tufts(kBlade);
  const Asset<Mesh> oak = LeafyTree(kGreen);
  const Asset<Mesh> birch = LeafyTree(kLime);
  const Asset<Mesh> fir = Pine(kFir);
  // An asset that is listed several times takes a larger share of its list without another mesh:
  // tufts are 4 of the 8 low things here.
  return {{tufts, tufts, tufts, tufts, Flowers(kSnow), Flowers(kGold), Flowers(kBlossom), Pebbles(kSteel, 0.4f)},
          {oak, oak, oak, birch, birch, fir, fir, fir, LeafyTree(kBlossom), Boulders(kRock, kRock)}};
}

Scenery DesertScenery() {
  const Asset<Mesh> tufts = Tufts(kDryGrass);
  const Asset<Mesh> cactus = Cactus();
  return {{tufts, tufts, Pebbles(kSandstone, 0.4f), Pebbles(kCream, 0.3f), Succulent()},
          {cactus, cactus, Boulders(kSandstone, kTan)}};
}

Scenery WinterScenery() {
  const Asset<Mesh> drifts = Pebbles(kDrift, 0.8f);
  const Asset<Mesh> pine = Pine(kSnow);
  return {{drifts, drifts, Pebbles(kRock, 0.35f), Tufts(Color::Hex(0x9CCBC4)), Tufts(kIce)},
          {pine, pine, pine, pine, pine, Boulders(kIron, kSnow)}};
}

Asset<Mesh> KnollMesh() {
  // The foot is 1.05 wide at -0.1 and narrows to about 1 where it leaves the ground.
  return Hill({{1.05f, -0.1f}, {0.85f, 0.35f}, {0.6f, 0.62f}}, {{0.3f, 0.78f}, {0, 0.82f}}, 10, 0.05f);
}

Asset<Mesh> MesaMesh() {
  // The last two points share the height 0.85, which makes the top flat.
  return Hill({{1.05f, -0.1f}, {0.76f, 0.25f}, {0.68f, 0.75f}}, {{0.58f, 0.85f}, {0, 0.85f}}, 8, 0.06f);
}

Asset<Mesh> PeakMesh() {
  return Hill({{1.05f, -0.1f}, {0.72f, 0.35f}, {0.5f, 0.75f}}, {{0.22f, 1.15f}, {0, 1.5f}}, 8, 0.1f);
}

Asset<Mesh> MoundMesh() {
  // One profile runs up to the axis, so this hill has no separate top to colour.
  return MeshBuilder()
      .Jitter(0.05f)
      .Mottle(0.05f)
      .Lathe({}, {{1.05f, -0.1f}, {0.75f, 0.3f}, {0.35f, 0.5f}, {0, 0.54f}}, 8)
      .Build();
}

Asset<Mesh> FenceMesh() {
  MeshBuilder mesh;
  mesh.Paint(kDarkWood).Lathe({}, {{0.36f, 0}, {0.36f, 1.5f}, {0, 1.75f}}, 4);
  // A box is placed by its middle, so the rails run from the post at the origin to `kFenceLength`
  // along x. There is no post at that end; the next piece in a row brings it.
  for (const float height : {0.55f, 1.15f})
    mesh.Paint(kWood).Box({kFenceLength / 2, height, 0}, {kFenceLength, 0.3f, 0.24f});
  return mesh.Build();
}

}  // namespace content
