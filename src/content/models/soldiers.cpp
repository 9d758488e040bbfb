/*
 * Models the little people out of simple solids and bakes them onto a SoldierRig. Each mesh
 * function makes a rig for one of two physiques, adds its clips, and then fills a MeshBuilder bone
 * by bone. The physique places both the joints and the limbs, so the two stay together when its
 * numbers change. The builder remembers its bone and paint from one shape to the next, so the
 * order of the calls matters.
 */
#include "content/models/soldiers.h"

#include "content/models/archery.h"
#include "content/models/model_parts.h"
#include "content/models/paints.h"
#include "content/models/soldier_rig.h"

// Hundreds are drawn at once, so these shapes leave out every face that another one hides.

namespace content {
namespace {

using namespace paint;

constexpr Physique kLittle{
    .hip = {0.2f, 0.52f, 0}, .shoulder = {0.44f, 1.02f, 0}, .neckHeight = 1.1f, .armLength = 0.48f};
constexpr Physique kHuge{
    .hip = {0.34f, 0.75f, 0}, .shoulder = {0.76f, 1.9f, 0}, .neckHeight = 2.05f, .armLength = 1.05f, .weight = 1.5f};

void AddLittleLimbs(MeshBuilder& mesh, const SoldierRig& rig, Color cloth) {
  // The coordinates are those of the right side in both passes, and Mirrored flips them for the
  // left. Only the choice of bone depends on `isLeft`.
  mesh.Mirrored([&](bool isLeft) {
    mesh.Bind(rig.Leg(isLeft)).Paint(kLeather).Box({kLittle.hip.x, 0.27f, 0.02f}, {0.27f, 0.54f, 0.33f});
    mesh.Bind(rig.Arm(isLeft)).Paint(kSkin).Lathe(kLittle.Hand(), {{0, -0.2f}, {0.26f, -0.07f}, {0.17f, 0.14f}}, 4);
    // The sleeve starts on the ring where the fist ends, so neither needs a lid there. It runs 0.6
    // up from the hand, past the shoulder at 0.48, and so covers the joint.
    mesh.Slot(kSideSlot, cloth).Lathe(kLittle.Hand(), {{0.17f, 0.14f}, {0.21f, 0.5f}, {0, 0.6f}}, 4);
  });
}

/// All of a little man but his hat. `cloth` multiplies the side's colour.
void AddLittleBody(MeshBuilder& mesh, const SoldierRig& rig, Color cloth = kWhite) {
  AddLittleLimbs(mesh, rig, cloth);
  mesh.Bind(rig.Torso()).Slot(kSideSlot, cloth * kShade).Lathe({}, {{0, 0.4f}, {0.5f, 0.4f}, {0.44f, 0.58f}}, 6);
  mesh.Paint(kLeather).Lathe({}, {{0.44f, 0.58f}, {0.44f, 0.69f}}, 6);
  mesh.Slot(kSideSlot, cloth).Lathe({}, {{0.44f, 0.69f}, {0.36f, 1.1f}, {0.2f, 1.18f}}, 6);
  AddOutline(mesh, {{0, 0.32f}, {0.58f, 0.33f}, {0.45f, 1.2f}}, 6);
  // A six-sided ring of radius 0.44 is only 0.44 * cos 30° = 0.381 deep at the middle of a side,
  // so at 0.39 the buckle lies just in front of the belt.
  AddPatch(mesh.Paint(kGold), {0, 0.635f, 0.39f}, {0.18f, 0.15f});

  mesh.Bind(rig.Head()).Paint(kSkin).Lathe({}, {{0.22f, 1.04f}, {0.38f, 1.2f}, {0.36f, 1.82f}});
  mesh.Mirrored([&] { AddPatch(mesh.Paint(kInk), {0.12f, 1.47f, 0.355f}, {0.12f, 0.24f}); });
}

void AddHelmet(MeshBuilder& mesh, const SoldierRig& rig) {
  // The bright brim lets heads be counted in a crowd of one colour. It is pushed back, to show a face from above.
  mesh.Bind(rig.Head()).At(Placed({0, 1.7f, -0.05f}, {-22, 0, 0}), [&] {
    mesh.Paint(kSteel).Lathe({}, {{0.32f, -0.02f}, {0.44f, -0.04f}, {0.35f, 0.12f}});
    mesh.Slot(kSideSlot).Lathe({}, {{0.35f, 0.12f}, {0.26f, 0.31f}, {0, 0.4f}});
    // The spike's open base, at 0.35, is sunk just below the dome's surface, which hides the gap.
    mesh.Paint(kSteel).Lathe({}, {{0.1f, 0.35f}, {0, 0.62f}}, 4);
    // Reaches down to about 1.7 - 0.56 = 1.14, so that one outline goes round head and helmet
    // together.
    AddOutline(mesh, {{0.4f, -0.56f}, {0.5f, -0.02f}, {0.35f, 0.37f}, {0, 0.48f}}, MeshBuilder::kSides);
  });
}

void AddCap(MeshBuilder& mesh, const SoldierRig& rig) {
  // The collar belongs to the torso, so it stays put when the head turns.
  mesh.Bind(rig.Torso()).Slot(kSideSlot, kShade).Lathe({}, {{0.56f, 0.92f}, {0.3f, 1.2f}}, 6);
  mesh.Bind(rig.Head()).At(Placed({0, 1.68f, -0.04f}, {-14, 0, 0}, 0.8f), [&] {
    // The feather and the drooping tip tell it from a helmet when it is seen from above.
    mesh.At({.rotation = AngleAxis(90, kUp), .scale = {1.12f, 1, 0.95f}}, [&] {
      mesh.Slot(kSideSlot, kShade).Lathe({}, {{0, 0}, {0.6f, 0}, {0.5f, 0.13f}}, 6);
      mesh.Paint(kGold).Lathe({}, {{0.5f, 0.13f}, {0.43f, 0.24f}}, 6);
      mesh.Slot(kSideSlot).Lathe({}, {{0.43f, 0.24f}, {0.18f, 0.68f}, {0, 0.74f}}, 6);
      AddOutline(mesh, {{0.42f, -0.5f}, {0.72f, 0}, {0.26f, 0.74f}, {0, 0.82f}}, 6);
    });
    mesh.Slot(kSideSlot).Rod({0, 0.58f, 0.02f}, {-0.62f, 0.86f, -0.22f}, 0.2f, 0, 4);
    mesh.At(Placed({0.3f, 0.2f, 0}, {-10, 0, -38}),
            [&] { mesh.Paint(kCream).Lathe({}, {{0, 0}, {0.19f, 0.55f}, {0, 0.95f}}, 3); });
  });
}

void AddQuiver(MeshBuilder& mesh, const SoldierRig& rig) {
  mesh.Bind(rig.Torso()).At(Placed({-0.18f, 0.5f, -0.48f}, {-12, 0, -38}), [&] {
    mesh.Paint(kDarkWood).Lathe({}, {{0, 0}, {0.16f, 0}, {0.19f, 0.7f}}, 4);
    // Starts at 0.66, inside the quiver's rim at 0.7, so its open bottom is out of sight.
    mesh.Paint(kSnow).Lathe({}, {{0.1f, 0.66f}, {0.21f, 0.9f}, {0, 1.08f}}, 4);
  });
}

void AddGiantLimbs(MeshBuilder& mesh, const SoldierRig& rig) {
  mesh.Mirrored([&](bool isLeft) {
    mesh.Bind(rig.Leg(isLeft)).Paint(kTan).Lathe({kHuge.hip.x, 0, 0}, {{0.26f, 0.3f}, {0.32f, 0.85f}}, 4);
    mesh.Paint(kLeather).Box({kHuge.hip.x, 0.18f, 0.07f}, {0.48f, 0.36f, 0.62f});
    mesh.Bind(rig.Arm(isLeft)).Paint(kTan).Lathe(kHuge.Hand(), {{0, -0.3f}, {0.3f, -0.25f}, {0.36f, 0.16f}}, 6);
    mesh.Paint(kIron).Lathe(kHuge.Hand(), {{0.36f, 0.16f}, {0.26f, 0.4f}}, 6);
    // Left open at the top, at y = 0.85 + 0.95 = 1.8, because the shoulder plate begins at 1.7 and
    // covers the end.
    mesh.Paint(kTan).Lathe(kHuge.Hand(), {{0.26f, 0.4f}, {0.3f, 0.95f}}, 6);
    mesh.Paint(kSteel).Lathe(kHuge.shoulder, {{0, -0.2f}, {0.46f, -0.2f}, {0.43f, -0.06f}}, 6);
    mesh.Slot(kSideSlot).Lathe(kHuge.shoulder, {{0.43f, -0.06f}, {0.34f, 0.22f}, {0, 0.33f}}, 6);
    mesh.Paint(kSteel).Rod(kHuge.shoulder + Vec3(0.1f, 0.2f, 0), kHuge.shoulder + Vec3(0.25f, 0.58f, 0), 0.14f, 0, 4);
  });
}

void AddGiantTorso(MeshBuilder& mesh, const SoldierRig& rig) {
  mesh.Bind(rig.Torso()).At({.scale = {1, 1, 0.8f}}, [&] {
    mesh.Slot(kSideSlot, kShade).Lathe({}, {{0, 0.6f}, {0.72f, 0.6f}, {0.62f, 0.9f}});
    mesh.Paint(kLeather).Lathe({}, {{0.62f, 0.9f}, {0.66f, 1.12f}});
    mesh.Slot(kSideSlot).Lathe({}, {{0.66f, 1.12f}, {0.8f, 1.8f}});
    mesh.Paint(kDarkWood).Lathe({}, {{0.8f, 1.8f}, {0.76f, 1.96f}});
    mesh.Slot(kSideSlot).Lathe({}, {{0.76f, 1.96f}, {0.55f, 2.16f}, {0, 2.24f}});
    AddOutline(mesh, {{0, 0.52f}, {0.8f, 0.53f}, {0.88f, 1.9f}, {0.6f, 2.3f}}, MeshBuilder::kSides);
    // Measured before the squash: 0.63 ends up at 0.63 * 0.8 = 0.504 in front of the figure's
    // middle.
    AddPatch(mesh.Paint(kGold), {0, 1.01f, 0.63f}, {0.36f, 0.28f});
  });
}

void AddGiantHead(MeshBuilder& mesh, const SoldierRig& rig) {
  mesh.Bind(rig.Head()).At({.position = {0, kHuge.neckHeight, 0.2f}}, [&] {
    mesh.Paint(kTan).Lathe({}, {{0.42f, 0}, {0.42f, 0.56f}}, 6);
    mesh.Paint(kGinger).Lathe({0, 0, 0.24f}, {{0, -0.5f}, {0.42f, -0.02f}, {0.3f, 0.2f}, {0, 0.22f}}, 5);
    mesh.Paint(kSteel).Lathe({}, {{0.4f, 0.52f}, {0.5f, 0.5f}, {0.36f, 0.8f}, {0, 0.92f}}, 6);
    AddOutline(mesh, {{0.5f, 0}, {0.6f, 0.52f}, {0.42f, 0.88f}, {0, 1.02f}}, 6);
    mesh.Mirrored([&] {
      AddPatch(mesh.Paint(kInk), {0.12f, 0.36f, 0.372f}, {0.1f, 0.14f});
      mesh.Paint(kCream).Rod({0.34f, 0.64f, 0}, {0.68f, 0.78f, 0}, 0.15f, 0.13f, 4);
      // Still in cream. It begins a little inside the end of the first piece, so that the horn
      // shows no gap at its bend.
      mesh.Rod({0.63f, 0.73f, 0}, {0.72f, 1.2f, 0.08f}, 0.14f, 0, 4);
    });
  });
}

/// Where the radius of a soldier's reach, which holds it in every pose, is fewer pixels than this, fewer sides to its
/// round parts look the same: their edges move by about a quarter of a pixel at most.
constexpr float kPlainerBelowPixels = 24;

/// With a plainer stand-in, for the crowds of small soldiers far off.
template <class Shapes>
Asset<RiggedMesh> Bake(const SoldierRig& rig, const Shapes& add) {
  // `add` runs twice, once for each level of detail, so it must add the same parts to the same
  // bones both times and change nothing else. Plainer sets up the second builder before any shape
  // goes in.
  MeshBuilder mesh;
  add(mesh);
  MeshBuilder plainer;
  add(plainer.Plainer());
  return rig.Bake(mesh, plainer, kPlainerBelowPixels);
}

}  // namespace

Asset<RiggedMesh> GruntMesh() {
  SoldierRig rig(kLittle);
  rig.AddUnitClips();
  rig.AddPunch();
  return Bake(rig, [&](MeshBuilder& mesh) {
    AddLittleBody(mesh, rig);
    AddHelmet(mesh, rig);
  });
}

Asset<RiggedMesh> GiantMesh() {
  SoldierRig rig(kHuge);
  rig.AddUnitClips();
  rig.AddPunch();
  return Bake(rig, [&](MeshBuilder& mesh) {
    AddGiantLimbs(mesh, rig);
    AddGiantTorso(mesh, rig);
    AddGiantHead(mesh, rig);
  });
}

Asset<RiggedMesh> ArcherMesh() {
  SoldierRig rig(kLittle);
  rig.AddUnitClips();
  // The bow's bone has to exist before the shapes are built, since the bow is bound to it. The
  // idle clips added earlier still hold the bow out, because Breathe looks for it when it poses.
  const Bone bow = rig.AddShot();
  return Bake(rig, [&](MeshBuilder& mesh) {
    AddLittleBody(mesh, rig);
    AddCap(mesh, rig);
    AddQuiver(mesh, rig);
    mesh.Bind(bow).At(ArcherBowPlace(), [&] { AddBow(mesh); });
  });
}

// DressUnit puts the string's parent here too, so the bow in the mesh and the string in the scene
// line up only while both use this place.
Transform ArcherBowPlace() { return Placed(LeftOf(kLittle.Hand()), {0, 0, 38}); }

Vec3 ArcherDrawingHand() { return kLittle.Hand(); }

Asset<RiggedMesh> TrainerMesh() {
  SoldierRig rig(kLittle);
  rig.AddWork("hitPuppet");
  MeshBuilder mesh;
  AddLittleBody(mesh, rig);
  AddHelmet(mesh, rig);
  // The 110 degrees point the sword forward from a hanging arm. When a blow lands, the arm is at
  // -40 and the torso at 20, so the blade is at 110 - 40 + 20 = 90 degrees, about level.
  mesh.Bind(rig.Arm(false)).At(Placed(kLittle.Hand(), {110, 0, 0}), [&] {
    mesh.Paint(kDarkWood).Box({0, 0.2f, 0}, {0.5f, 0.1f, 0.14f});
    mesh.Paint(kCream).Prism({}, {{-0.11f, 0.2f}, {0.11f, 0.2f}, {0.13f, 1}, {0, 1.2f}, {-0.13f, 1}}, 0.08f);
  });
  return rig.Bake(mesh);
}

Asset<RiggedMesh> MinerMesh() {
  SoldierRig rig(kLittle);
  rig.AddWork();
  MeshBuilder mesh;
  AddLittleBody(mesh, rig, kWood);
  mesh.Bind(rig.Head())
      .Paint(kGold)
      .Lathe({0, 1.62f, 0}, {{0, 0}, {0.58f, 0}, {0.47f, 0.1f}, {0.36f, 0.38f}, {0, 0.48f}});
  mesh.Paint(kSnow).Rod({0, 1.78f, 0.3f}, {0, 1.8f, 0.54f}, 0.12f, 0.15f);
  mesh.Bind(rig.Arm(false)).At(Placed(kLittle.Hand(), {110, 0, 0}), [&] {
    // The steel set at the end of this line is for the two points of the pick below, which taper
    // to nothing on either side of the shaft.
    mesh.Paint(kDarkWood).Cylinder({0, -0.2f, 0}, 0.07f, 1.25f, 4).Paint(kSteel);
    for (const float end : {-0.55f, 0.55f}) mesh.Rod({0, 0.98f, 0}, {0, 0.82f, end}, 0.14f, 0, 4);
  });
  return rig.Bake(mesh);
}

}  // namespace content
