/*
 * Sculpts the gold pile, the quarry, the training yard and the sign from simple solids and hangs
 * them under an area's object. Helpers draw into a MeshBuilder in whatever frame At, Around or
 * Mirrored has set, and the functions that return an Asset<Mesh> combine them and build the
 * result. The Dress functions fetch those meshes through Shared or SharedBoard and attach them
 * with AddPart. What has to move by itself, such as the cart, the puppet or the board, is an
 * object of its own, to which the returned struct refers.
 */
#include "content/models/area_models.h"

#include <map>

#include "content/models/paints.h"
#include "content/models/soldiers.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using namespace paint;

/// Low enough for shadows to fall on it.
constexpr float kFloor = 0.05f;
// The cart's path in the quarry's own space, straight along z. AddMine and AddRails take their x
// from here, but the rails' ends, at z = 0.55 and -2.25, are fixed and must still enclose the path
// if it grows.
constexpr Vec3 kCartStart{0.55f, 0.12f, 0.1f};
constexpr Vec3 kCartEnd{0.55f, 0.12f, -1.75f};
constexpr float kPoleHeight = 2.7f;

// The rim slopes from the full radius at y = 0 to 2.28 at kFloor, where the disc begins. Both need
// the same radius and number of sides, or gaps would open between them.
void AddFloor(MeshBuilder& mesh, Color rim, Color middle) {
  constexpr int kSides = 16;
  mesh.Slot(0, rim).Lathe({}, {{kAreaRadius, 0}, {kAreaRadius - 0.22f, kFloor}}, kSides);
  mesh.Slot(0, middle).Disc(kUp * kFloor, kAreaRadius - 0.22f, kSides);
}

/// A little man who works away, facing that way.
MeshAnimator& AddWorkman(SceneObject& parent, const Asset<RiggedMesh>& mesh, const Transform& place) {
  SceneObject& workman = AddPart(parent, "Workman", mesh->mesh, {}, Shadow::Blob).Object();
  workman.SetLocal(place);
  return workman.Add<MeshAnimator>({.model = mesh, .firstClip = "Work"});
}

// Colours count from the top: the last coin has coins - coin = 1, which is odd, so the top one is
// gold whatever the height. A stack of six therefore starts with bronze and one of three with
// gold. A count of zero adds nothing.
void AddCoinStack(MeshBuilder& mesh, Vec3 base, int coins) {
  for (int coin = 0; coin < coins; ++coin) {
    const Vec3 offset{coin % 2 == 0 ? 0 : 0.05f, 0.16f * static_cast<float>(coin), 0};
    mesh.Paint((coins - coin) % 2 == 0 ? kBronze : kGold).Cylinder(base + offset, 0.34f, 0.16f);
  }
}

void AddChest(MeshBuilder& mesh) {
  mesh.Paint(kDarkWood)
      .Box({0, 0.4f, 0}, {1.4f, 0.8f, 0.9f})
      .Paint(kGold)
      .Ellipsoid({0, 0.8f, 0}, {0.66f, 0.26f, 0.42f}, 6);
  mesh.Mirrored([&] { mesh.Paint(kIron).Box({0.5f, 0.4f, 0}, {0.16f, 0.84f, 0.96f}); });
  // The frame's origin is the top back edge of the box, which serves as the hinge, and the 20
  // degrees lean the open lid back. The lining begins at z = -0.05 and the lid's wood at -0.03, so
  // the red shows on the inside.
  mesh.At(Placed({0, 0.8f, 0.45f}, {20, 0, 0}), [&] {
    mesh.Paint(kDarkWood)
        .Box({0, 0.45f, 0.12f}, {1.44f, 0.9f, 0.3f}, 0.1f)
        .Paint(kRed)
        .Box({0, 0.45f, 0}, {1.1f, 0.62f, 0.1f});
  });
}

Asset<Mesh> GoldPileMesh() {
  MeshBuilder mesh;
  AddFloor(mesh, kDarkWood, kEarth);
  mesh.At(Placed({-0.25f, kFloor, -0.15f}, {}), [&] { AddCoinHeap(mesh, 1.65f); });
  mesh.At(Placed({1.05f, 0.25f, 1.05f}, {-6, 35, 0}), [&] { AddChest(mesh); });
  AddCoinStack(mesh, {1.7f, kFloor, -0.45f}, 6);
  AddCoinStack(mesh, {1.35f, kFloor, -1.2f}, 3);
  AddCoinStack(mesh, {-1.1f, kFloor, 1.5f}, 5);
  mesh.At(Placed({-0.9f, 0.35f, -0.9f}, {-25, 0, 25}, 0.3f), [&] { AddGem(mesh, kRed); });
  mesh.At(Placed({-0.25f, 1.6f, -0.15f}, {-30, 180, 0}, 1.15f), [&] { AddEmblem(mesh, Emblem::Coin); });
  return mesh.Build();
}

void AddMine(MeshBuilder& mesh) {
  mesh.Slot(1, kRock).Mottle(0.12f).Rock({0.3f, 0.9f, 1.45f}, {1.45f, 1.6f, 0.95f}, 4);
  mesh.Rock({-1.15f, 0.5f, 1.05f}, {1, 1.15f, 0.95f}, 7).Rock({1.65f, 0.35f, 0.85f}, {0.65f, 0.85f, 0.7f}, 2);
  mesh.Rock({1.65f, 0.15f, -0.9f}, {0.42f, 0.4f, 0.45f}, 5).Rock({1.5f, 0.1f, -1.45f}, {0.28f, 0.26f, 0.28f}, 6);
  mesh.Mottle(0).At({.position = {kCartStart.x, 0, 0.8f}}, [&] {
    mesh.Slot(0, kInk).Box({0, 0.7f, 0}, {1.2f, 1.4f, 0.6f});
    mesh.Slot(0, kWood).Box({0, 1.5f, -0.1f}, {1.8f, 0.28f, 0.7f});
    mesh.Mirrored([&] { mesh.Box({0.68f, 0.7f, -0.2f}, {0.24f, 1.4f, 0.36f}); });
  });
}

// Mirrored works about the frame's own x = 0, so the two rails lie 0.36 to either side of the
// cart's path. The last sleeper is at z = -2.1, and its outer corner is about 2.47 from the
// centre, just within kAreaRadius.
void AddRails(MeshBuilder& mesh) {
  constexpr int kSleepers = 6;
  mesh.At({.position = {kCartStart.x, kFloor, 0}}, [&] {
    for (int sleeper = 0; sleeper < kSleepers; ++sleeper) {
      mesh.Slot(0, kDarkWood).Box({0, 0.02f, 0.3f - 0.48f * static_cast<float>(sleeper)}, {1.1f, 0.06f, 0.22f});
    }
    mesh.Mirrored([&] { mesh.Slot(0, kSteel).Box({0.36f, 0.08f, -0.85f}, {0.1f, 0.08f, 2.8f}); });
  });
}

Asset<Mesh> QuarryMesh() {
  MeshBuilder mesh;
  AddFloor(mesh, kIron, kSand);
  AddMine(mesh);
  AddRails(mesh);
  return mesh.Build();
}

// Four sides turn the lathe's round shape into a square tub. The profiles join end to end: up the
// outside, over the rim and down the inside to a floor at 0.4. A point where two meet, such as
// {0.72, 0.74}, has to change in both.
Asset<Mesh> CartMesh() {
  MeshBuilder mesh;
  mesh.Paint(kRed).Lathe({}, {{0, 0.2f}, {0.55f, 0.2f}, {0.72f, 0.74f}}, 4);
  mesh.Paint(kIron).Lathe({}, {{0.72f, 0.74f}, {0.78f, 0.74f}, {0.78f, 0.86f}, {0.64f, 0.86f}}, 4);
  mesh.Paint(kSlate).Lathe({}, {{0.64f, 0.86f}, {0.52f, 0.4f}, {0, 0.4f}}, 4);
  mesh.Mirrored([&] {
    for (const float z : {-0.26f, 0.26f}) mesh.Rod({0.34f, 0.22f, z}, {0.5f, 0.22f, z}, 0.2f, 0.2f);
  });
  return mesh.Build();
}

Asset<Mesh> CartLoadMesh() {
  MeshBuilder mesh;
  mesh.Paint(kRock).Around(3, [&](int index) { mesh.Rock({0, 0.86f, 0.22f}, Vec3(0.28f), index); });
  return mesh.Paint(kSteel).Rock({0, 1.1f, 0}, Vec3(0.26f), 3).Build();
}

// Lies flat and faces +y, so callers tip it up. The discs sit 0.01 and 0.02 above the cylinder's
// top, since faces in one plane would flicker.
void AddTarget(MeshBuilder& mesh, float radius) {
  mesh.Paint(kRed).Cylinder({}, radius, 0.1f, 10).Paint(kSnow).Disc(kUp * 0.11f, radius * 0.68f, 10);
  mesh.Paint(kRed).Disc(kUp * 0.12f, radius * 0.34f, 10);
}

void AddYardFence(MeshBuilder& mesh) {
  constexpr int kPosts = 12;
  constexpr float kRadius = kAreaRadius - 0.15f;
  // The next post's place in the frame of the current one, 30 degrees on. It serves the whole ring
  // because Around turns the frame by that same step.
  const Vec3 next = AngleAxis(360.0f / kPosts, kUp) * kForward * kRadius;
  mesh.Around(kPosts, [&](int post) {
    // Posts 5 to 7 would stand at 150, 180 and 210 degrees, so the gap opens to -z. A rail runs
    // from a post to its successor, hence the second test: post 4 stands but has no rail. Post 11
    // asks about 12, which is no gate, and its rail closes the ring at post 0.
    const auto isGate = [](int index) { return index >= 5 && index <= 7; };
    if (isGate(post)) return;
    mesh.Paint(kDarkWood).Lathe({0, 0, kRadius}, {{0.15f, 0}, {0.15f, 0.85f}, {0, 1}}, 4);
    if (!isGate(post + 1)) mesh.Paint(kWood).Rod({0, 0.6f, kRadius}, next + kUp * 0.6f, 0.11f, 0.11f, 4);
  });
}

void AddWeaponRack(MeshBuilder& mesh) {
  mesh.Paint(kDarkWood).Box({0, 0.85f, 0.1f}, {1.3f, 0.14f, 0.14f});
  mesh.Mirrored([&] { mesh.Box({0.6f, 0.45f, 0.1f}, {0.14f, 0.9f, 0.14f}); });
  // The steel points carry on the slope of the shafts, which go back 0.4 over a height of 1.4. If
  // one changes, the other must follow.
  for (const float x : {-0.34f, 0.0f, 0.34f}) {
    mesh.Paint(kWood).Rod({x, 0, -0.25f}, {x, 1.4f, 0.15f}, 0.06f, 0.06f, 4);
    mesh.Paint(kSteel).Rod({x, 1.35f, 0.135f}, {x, 1.85f, 0.28f}, 0.15f, 0, 4);
  }
}

Asset<Mesh> YardMesh() {
  MeshBuilder mesh;
  AddFloor(mesh, kEarth, kSand);
  AddYardFence(mesh);
  mesh.At(Placed({-0.95f, 0, 1.5f}, {0, -32, 0}), [&] { AddWeaponRack(mesh); });
  mesh.At(Placed({0.55f, 0.95f, 1.65f}, {-55, 15, 0}), [&] { AddTarget(mesh, 0.7f); });
  mesh.Paint(kStraw).At(Placed({0.6f, 0.35f, 1.85f}, {0, 15, 0}), [&] { mesh.Box({}, {1.1f, 0.7f, 0.6f}, 0.1f); });
  return mesh.Build();
}

// The origin is at the foot, so that the puppet tips about it. Its front is +z, where the eyes
// are, and the target on its chest is turned 80 degrees from lying flat to face that way.
Asset<Mesh> PuppetMesh() {
  MeshBuilder mesh;
  mesh.Paint(kDarkWood).Taper({}, 0.42f, 0.3f, 0.2f, 6).Cylinder({}, 0.11f, 1.5f, 5);
  mesh.Rod({-0.85f, 1.25f, 0}, {0.85f, 1.25f, 0}, 0.09f, 0.09f, 4);
  mesh.Paint(kStraw).Ellipsoid({0, 1, 0}, {0.46f, 0.52f, 0.36f});
  mesh.Mirrored([&] { mesh.Rod({0.6f, 1.25f, 0}, {0.98f, 1.25f, 0}, 0.1f, 0.22f, 5); });
  mesh.Paint(kCream).Sphere({0, 1.76f, 0}, 0.36f).Paint(kIron).Taper({0, 1.9f, 0}, 0.38f, 0.28f, 0.34f);
  mesh.Mirrored([&] { mesh.Paint(kInk).Box({0.12f, 1.76f, 0.32f}, {0.09f, 0.12f, 0.06f}); });
  mesh.At(Placed({0, 1, 0.3f}, {80, 0, 0}), [&] { AddTarget(mesh, 0.32f); });
  return mesh.Build();
}

Asset<Mesh> PoleMesh() {
  MeshBuilder mesh;
  // The pole ends 0.3 below kPoleHeight, where DressSign puts the middle of the board, so that it
  // does not come through the board's face.
  mesh.Paint(kIron).Taper({}, 0.34f, 0.22f, 0.26f, 6).Paint(kDarkWood).Cylinder({}, 0.1f, kPoleHeight - 0.3f, 6);
  mesh.At(Placed({0, 1.2f, 0}, {0, 184, 0}),
          [&] { mesh.Paint(kSnow).Prism({}, {{0, 0}, {1.15f, 0}, {0.85f, 0.4f}, {1.15f, 0.8f}, {0, 0.8f}}, 0.08f); });
  return mesh.Build();
}

Asset<Mesh> BoardMesh(Emblem emblem) {
  MeshBuilder mesh;
  mesh.At(Placed({}, {90, 0, 0}),
          [&] { mesh.Paint(kSnow).Cylinder(kUp * -0.1f, 0.92f, 0.2f, 16).Paint(kSlate).Disc(kUp * 0.11f, 0.77f, 16); });
  mesh.At(Placed({0, 0, 0.11f}, {}, 1.15f), [&] { AddEmblem(mesh, emblem); });
  return mesh.Build();
}

const Asset<Mesh>& SharedBoard(Emblem emblem) {
  struct Boards {
    std::map<Emblem, Asset<Mesh>> byEmblem;
  };
  // The emblem is known only at run time, so a map holds the boards, and an empty entry is one
  // still to be built. Adding other emblems leaves the returned reference valid, because std::map
  // does not move its elements.
  Asset<Mesh>& board = ClassState<Boards>().byEmblem[emblem];
  if (!board) board = BoardMesh(emblem);
  return board;
}

}  // namespace

SceneObject& DressGoldPile(SceneObject& area) {
  return AddPart(area, "GoldPile", Shared<GoldPileMesh>(), {}, Shadow::Outline).Object();
}

QuarryModel DressQuarry(SceneObject& area) {
  MeshRenderer& quarry = AddPart(area, "Quarry", Shared<QuarryMesh>(), {}, Shadow::Outline);
  SceneObject& content = quarry.Object();
  const SharedMaterial normal = MakeMaterial();
  quarry.SetMaterials({normal, normal});
  // The stones hang from the cart and travel with it. The target is the cart's sibling, so the
  // local positions of the two are in the same space and the cart can be moved straight from one
  // to the other.
  MeshRenderer& cart = AddPart(content, "Cart", Shared<CartMesh>(), kCartStart, Shadow::Outline);
  MeshRenderer& stones = AddPart(cart.Object(), "Stones", Shared<CartLoadMesh>());
  const MeshAnimator& miner =
      AddWorkman(content, Shared<MinerMesh>(), Placed({-1.45f, kFloor, -1.1f}, {0, 14, 0}, 0.8f));
  return {
      .content = content,
      .cart = cart.Object(),
      .cartTarget = content.AddChild("CartTarget", kCartEnd),
      .stones = stones.Object(),
      .mainRenderer = quarry,
      .normalMaterial = normal,
      .transparentMaterial = MakeMaterial(kWhite.WithAlpha(0.5f)),
      .renderers = {cart, stones, miner.Object().Get<MeshRenderer>()},
  };
}

TrainingYardModel DressTrainingYard(SceneObject& area) {
  SceneObject& content = AddPart(area, "TrainingYard", Shared<YardMesh>(), {}, Shadow::Outline).Object();
  // The stand takes the position and the bearing. The puppet's own rotation thus starts at zero,
  // and a turn about its x axis is a pure tilt whichever way it faces.
  SceneObject& stand = content.AddChild("PuppetStand");
  stand.SetLocal(Placed({0.85f, kFloor, -0.6f}, {0, -125, 0}));
  MeshAnimator& trainer =
      AddWorkman(content, Shared<TrainerMesh>(), Placed({-0.75f, kFloor, -0.95f}, {0, 75, 0}, 0.9f));
  return {
      .content = content,
      .puppet = AddPart(stand, "Puppet", Shared<PuppetMesh>(), {}, Shadow::Outline).Object(),
      .trainer = trainer.Object(),
      .trainerRenderer = trainer.Object().Get<MeshRenderer>(),
      .trainerAnimator = trainer,
  };
}

SignModel DressSign(SceneObject& area, Emblem emblem) {
  SceneObject& content = AddPart(area, "Sign", Shared<PoleMesh>(), {-2.05f, 0, 1.45f}, Shadow::Outline).Object();
  SceneObject& board = AddPart(content, "Board", SharedBoard(emblem), kUp * kPoleHeight, Shadow::Outline).Object();
  // The half turn brings the board's face round to -z, and the -50 degrees tip it upwards.
  board.SetLocalRotation(FromEuler({-50, 180, 0}));
  return {.content = content, .board = board};
}

}  // namespace content
