/*
 * Puts together the battlefield's meshes from simple solids, and a soldier whose bones are moved
 * by two looping clips. A bone, slot or paint set on the builder holds for the shapes that follow,
 * so the order of the calls decides how a shape looks and what moves it. Shapes in slot 0 carry
 * their own paint, while those in the side's slot take the colour of the army that uses the mesh.
 */
#include "host/trial/trial_models.h"

#include <cmath>

#include "engine/animation/rig.h"
#include "engine/render/mesh_builder.h"

namespace trial {
namespace {

using namespace engine;

constexpr Color kStone = Color::Hex(0xF1E9DA);
constexpr Color kDarkStone = Color::Hex(0xBDB4AE);
constexpr Color kWood = Color::Hex(0x96592F);
constexpr Color kSkin = Color::Hex(0xFFCB9E);
constexpr Color kSteel = Color::Hex(0xDDE5EE);
constexpr Color kGold = Color::Hex(0xFFCE2E);
constexpr Color kGrass = Color::Hex(0x8FD654);
constexpr Color kLeaves = Color::Hex(0x3FB55A);

/// Limbs come in pairs: the right one, then the mirrored one.
struct Skeleton {
  Bone body;
  std::array<Bone, 2> arms;
  std::array<Bone, 2> legs;
};

// The shapes are placed in the same space as the bones in MakeSoldier. The mirrored pass runs the
// same code twice, and its flag picks index 0 for the right limb and 1 for the left one, so each
// limb must be bound anew inside it.
MeshBuilder SoldierShapes(const Skeleton& bones) {
  MeshBuilder shapes;
  shapes.Bind(bones.body).Slot(kSideSlot).Taper({0, 0.5f, 0}, 0.46f, 0.36f, 0.75f, 6);
  shapes.Lathe({0, 1.68f, 0}, {{0.5f, 0}, {0.36f, 0.32f}, {0, 0.46f}}, 6);
  shapes.Paint(kSteel).Lathe({0, 1.58f, 0}, {{0.56f, 0}, {0.48f, 0.14f}}, 6);
  shapes.Paint(kSkin).Lathe({0, 1.15f, 0}, {{0.28f, 0}, {0.44f, 0.2f}, {0.44f, 0.5f}}, 6);
  shapes.Mirrored([&](bool isMirrored) {
    shapes.Bind(bones.arms.at(isMirrored)).Paint(kSkin).Rod({0.44f, 1.15f, 0}, {0.58f, 0.55f, 0}, 0.14f, 0.19f, 4);
    shapes.Bind(bones.legs.at(isMirrored)).Paint(kWood).Box({0.2f, 0.3f, 0.03f}, {0.28f, 0.6f, 0.34f});
  });
  return shapes;
}

// The legs turn by opposite angles: 50 degrees puts the right one at 50 and the left one at -50.
void Stride(Pose& pose, const Skeleton& bones, float degrees) {
  pose.Turn(bones.legs[0], {degrees, 0, 0}).Turn(bones.legs[1], {-degrees, 0, 0});
}

// The outline is a list of radius and height from the ground up. With radius 1 and height 3.8 the
// wall narrows to 0.92 at 2.8, widens to 1.2 at 3.2 and closes at 3.8, and the ball sits on the
// tip of the roof at 5.7. The height must stay above 1.6, or the outline would turn back below its
// start at 0.6.
void AddTower(MeshBuilder& shapes, float radius, float height) {
  shapes.Slot(0, kDarkStone).Taper({}, radius * 1.15f, radius * 1.05f, 0.6f);
  shapes.Slot(0, kStone).Lathe({}, {{radius, 0.6f},
                                    {radius * 0.92f, height - 1},
                                    {radius * 1.2f, height - 0.6f},
                                    {radius * 1.2f, height},
                                    {0, height}});
  shapes.Slot(kSideSlot).Cone({0, height, 0}, radius * 1.35f, radius * 1.9f);
  shapes.Paint(kGold).Sphere({0, height + radius * 1.9f, 0}, 0.2f, 5);
}

}  // namespace

Asset<RiggedMesh> MakeSoldier() {
  Rig rig;
  const Bone body = rig.AddBone("Body", {0, 0.6f, 0});
  // The body comes first because the arms need it as their parent. The legs do not hang from it,
  // so they stay upright when the jog leans the body forward.
  const Skeleton bones{
      .body = body,
      .arms = {rig.AddBone("RightArm", {0.44f, 1.1f, 0}, body), rig.AddBone("LeftArm", {-0.44f, 1.1f, 0}, body)},
      .legs = {rig.AddBone("RightLeg", {0.2f, 0.6f, 0}), rig.AddBone("LeftLeg", {-0.2f, 0.6f, 0})},
  };
  // The bones are captured by value, as the pose function is handed to the rig and must not refer
  // to this function's locals.
  const auto jog = [bones](Pose& pose, float progress) {
    const float swing = Swing(progress);
    Stride(pose, bones, 50 * swing);
    // The absolute value lifts the soldier on either stride: a swing of 1 or -1 raises it by 0.15,
    // and a swing of 0 leaves it on the ground.
    pose.Move(Bone::Root, kUp * 0.15f * std::abs(swing)).Turn(bones.body, {10, 0, 0});
    // Each arm swings against the leg on its own side, which has the opposite sign in Stride.
    pose.Turn(bones.arms[0], {-60 * swing, 0, 0}).Turn(bones.arms[1], {60 * swing, 0, 0});
  };
  const auto push = [bones](Pose& pose, float progress) {
    Stride(pose, bones, 25 * Swing(progress));
    // Here the root leans, so the legs tilt along with the body, unlike in the jog.
    pose.Turn(Bone::Root, {22, 0, 0});
    for (const Bone arm : bones.arms) pose.Turn(arm, {-120, 0, 0});
  };
  rig.AddClip({.name = "Jog", .length = 0.6f, .loops = true, .pose = jog});
  rig.AddClip({.name = "Push", .length = 1, .loops = true, .pose = push});
  return rig.Bake(SoldierShapes(bones));
}

// The section is one unit wide, so that sections at whole steps join without a gap. Its layers
// meet at heights 0.5, 2.1 and 2.5, and the top block is only 0.6 wide, which leaves the notches
// between neighbours.
Asset<Mesh> MakeWallSection() {
  MeshBuilder shapes;
  shapes.Slot(0, kDarkStone).Box({0, 0.25f, 0}, {1, 0.5f, 1.1f});
  shapes.Slot(0, kStone).Box({0, 1.3f, 0}, {1, 1.6f, 0.9f}).Box({0, 2.75f, 0}, {0.6f, 0.5f, 0.9f});
  shapes.Slot(kSideSlot).Box({0, 2.3f, 0}, {1, 0.4f, 1.15f});
  return shapes.Build();
}

Asset<Mesh> MakeTower() {
  MeshBuilder shapes;
  AddTower(shapes, 1, 3.8f);
  return shapes.Build();
}

Asset<Mesh> MakeKeep() {
  MeshBuilder shapes;
  shapes.Slot(0, kStone).Box({0, 1.8f, 0}, {4.6f, 3.6f, 4.6f}).Box({0, 4.8f, 0}, {2.8f, 2.6f, 2.8f}, 0.15f);
  shapes.Slot(kSideSlot).Box({0, 6.1f, 0}, {3.2f, 0.5f, 3.2f}, 0.12f);
  shapes.Prism({0, 8.2f, 0}, {{0, 0}, {1.9f, 0}, {1.4f, 0.55f}, {1.9f, 1.1f}, {0, 1.1f}}, 0.1f);
  shapes.Paint(kWood).Cylinder({0, 6.3f, 0}, 0.1f, 3.1f, 5);
  // The gate lies on the face at -2.3, half the block's width of 4.6.
  shapes.Prism({0, 0, -2.3f}, {{-0.8f, 0}, {0.8f, 0}, {0.8f, 1.6f}, {0.4f, 2.2f}, {-0.4f, 2.2f}, {-0.8f, 1.6f}}, 0.3f);
  shapes.Around(4, [&] {
    shapes.At({.position = {2.2f, 0, 2.2f}}, [&] { AddTower(shapes, 0.75f, 4.2f); });
    // The tower just added leaves the builder on gold paint, so the slot and the stone must be set
    // again. One block is written here and the four turns make it four; the mirrored pair below
    // becomes eight.
    shapes.Slot(0, kStone).Box({1.2f, 6.6f, 1.2f}, Vec3(0.7f), 0.08f);
    shapes.Mirrored([&] { shapes.Box({0.55f, 3.85f, 2.05f}, {0.65f, 0.5f, 0.5f}); });
  });
  return shapes.Build();
}

Asset<Mesh> MakeGoldPile() {
  MeshBuilder shapes;
  // The disc and its ring lie 0.03 above the ground, as surfaces at the same height would flicker
  // through each other.
  shapes.Paint(Color::Hex(0xE8C987)).Disc({0, 0.03f, 0}, 2.8f).Paint(kWhite).Ring({0, 0.03f, 0}, 2.8f, 3);
  shapes.Paint(kGold).Mottle(0.12f).Rock({0, 0.5f, 0}, {1.4f, 1.2f, 1.4f});
  // The remainder varies the stacks: their heights are 0.25, 0.5, 0.75, 0.25 and 0.5.
  shapes.Around(5, [&](int index) { shapes.Cylinder({0, 0, 1.8f}, 0.4f, 0.25f * static_cast<float>(1 + index % 3)); });
  return shapes.Build();
}

Asset<Mesh> MakeTree() {
  MeshBuilder shapes;
  shapes.Paint(kWood).Taper({}, 0.4f, 0.25f, 1.8f, 5);
  shapes.Paint(kLeaves).Mottle(0.1f).Rock({0, 2.8f, 0}, {1.7f, 1.6f, 1.7f}, 3).Rock({1, 2, -0.5f}, Vec3(1), 4);
  return shapes.Build();
}

Asset<Mesh> MakeGround() {
  MeshBuilder shapes;
  shapes.Paint(kGrass).Mottle(0.04f);
  // Sixteen by sixteen cells of 8 units cover -64 to 64 both ways. The corners go round each cell
  // in the same order, which keeps all the faces turned the same way.
  for (int row = -8; row < 8; ++row) {
    for (int column = -8; column < 8; ++column) {
      const Vec3 corner = Vec3(column, 0, row) * 8.0f;
      shapes.Face({corner, corner + Vec3(0, 0, 8), corner + Vec3(8, 0, 8), corner + Vec3(8, 0, 0)});
    }
  }
  // A square's corner is 64 times the root of two, about 90.5, from its centre, so this four-sided
  // ring starts where the grid ends.
  shapes.Ring({}, 64 * std::sqrt(2.0f), 800, 4);
  shapes.Around(14, [&](int index) {
    // A seed of its own gives each hill another shape, yet the same one in every run. The hills
    // stand 110, 135 or 160 away in turn.
    const auto seed = static_cast<uint64_t>(index);
    shapes.Paint(Color::Hex(0x6CC455)).Jitter(2.5f, seed).Dome({0, -2.5f, 110 + 25 * (index % 3)}, 34, 20);
  });
  return shapes.Build();
}

}  // namespace trial
