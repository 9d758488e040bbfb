/*
 * Assembles a king from separately built meshes and gives him an animator with three states. The
 * robe is the body, and the cape, the arms and the outfits hang below it, so whatever moves the
 * body carries them along. The tracks find their parts by name, so a name in a state must match
 * the one given when the part is added. The meshes are shared by the kings, who differ in which
 * outfit is active and in the colour of their side slot.
 */
#include "content/models/king_model.h"

#include "content/models/king_outfits.h"
#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using namespace paint;

// This and the next two are joints in the body's space. The part meshes have their origin there,
// so that a track's turn swings them about the joint. The left shoulder is this one with x
// negated.
constexpr Vec3 kNeck{0, 1.45f, 0};
constexpr Vec3 kShoulder{0.52f, 1.22f, 0};
constexpr Vec3 kNape{0, 1.38f, -0.3f};
constexpr Ease kSoft = Ease::InOutSine;

Asset<Mesh> RobeMesh() {
  MeshBuilder mesh;
  mesh.Mirrored([&] { mesh.Paint(kLeather).Box({0.24f, 0.1f, 0.3f}, {0.3f, 0.2f, 0.7f}); });
  mesh.Paint(kSnow).Lathe({}, {{0, 0.12f}, {0.7f, 0.12f}, {0.68f, 0.3f}});
  // The two bands leave a gap from 0.66 to 0.82, which the gold belt fills with the same end
  // points.
  mesh.Slot(kSideSlot).Lathe({}, {{0.68f, 0.3f}, {0.64f, 0.66f}}).Lathe({}, {{0.63f, 0.82f}, {0.46f, 1.4f}});
  mesh.Paint(kGold).Lathe({}, {{0.64f, 0.66f}, {0.63f, 0.82f}}).Box({0, 0.74f, 0.6f}, {0.3f, 0.28f, 0.08f});
  mesh.Paint(kSnow).Torus({0, 1.36f, -0.03f}, 0.46f, 0.19f, 8, 5);
  AddOutline(mesh, {{0, 0.02f}, {0.8f, 0.04f}, {0.72f, 1.5f}}, MeshBuilder::kSides);
  return mesh.Build();
}

Asset<Mesh> CapeMesh() {
  MeshBuilder mesh;
  // Flattened front to back first and then tilted, so that the cape hangs as a thin sheet down
  // from the nape at its origin.
  mesh.At({.rotation = FromEuler({24, 0, 0}), .scale = {1, 1, 0.42f}}, [&] {
    mesh.Paint(kGold).Lathe({}, {{0, -1.2f}, {1.08f, -1.3f}, {1.03f, -1.16f}});
    mesh.Slot(kSideSlot).Lathe({}, {{1.03f, -1.16f}, {0.8f, -0.45f}, {0.52f, 0}, {0, 0.05f}});
    AddOutline(mesh, {{0, -1.3f}, {1.2f, -1.4f}, {0.9f, -0.42f}, {0.6f, 0.08f}}, MeshBuilder::kSides);
  });
  return mesh.Build();
}

Asset<Mesh> ArmMesh(bool isLeft) {
  const Vec3 fist = kKingFist * Vec3(isLeft ? -1 : 1, 1, 1);
  MeshBuilder mesh;
  mesh.Slot(kSideSlot).Sphere({}, 0.2f, 6).Rod({}, fist * 0.62f, 0.18f, 0.22f);
  // The cuff overlaps the sleeve, which ends at 0.62 of the way. The fist lies 0.58 from the
  // shoulder, so the cuff ends at 0.43 and the fist begins at 0.39, which leaves no gap.
  mesh.Paint(kSnow).Rod(fist * 0.55f, fist * 0.75f, 0.24f, 0.24f).Paint(kSkin).Sphere(fist, 0.19f, 6);
  return mesh.Build();
}

/// From one value to the other and back in that time.
Curve<Vec3> ToAndFro(Vec3 from, Vec3 to, float seconds) {
  // Ends on the value it starts with, so a looping state repeats without a jump if `seconds` is
  // the state's length.
  return {{0, from}, {seconds / 2, to, kSoft}, {seconds, from, kSoft}};
}

AnimatorState IdleState() {
  constexpr float kLength = 2.4f;
  return {
      .name = "Idle",
      .length = kLength,
      .loops = true,
      .tracks = {{.part = "Body", .scale = ToAndFro(Vec3(1), {0.98f, 1.04f, 0.98f}, kLength)},
                 {.part = "Head", .turn = ToAndFro({-12, -16, 0}, {-12, 16, 0}, kLength)},
                 {.part = "Cape", .turn = ToAndFro({0, 0, -3}, {10, 0, 3}, kLength)},
                 {.part = "RightArm", .turn = ToAndFro({}, {-8, 0, 0}, kLength)},
                 {.part = "LeftArm", .turn = ToAndFro({}, {0, 0, -10}, kLength)}},
  };
}

/// He rears back, then leaps and brandishes his weapon.
AnimatorState ChargeState() {
  constexpr float kLength = 1.1f;
  const auto lunge = [](Vec3 back, Vec3 ahead) -> Curve<Vec3> {
    // Winds up until 0.22, strikes by 0.42, holds that pose until 0.8 through two equal keys, and
    // is back at rest when the state ends.
    return {{0, {}}, {0.22f, back, Ease::OutQuad}, {0.42f, ahead, Ease::OutBack}, {0.8f, ahead}, {kLength, {}, kSoft}};
  };
  // Takes off as the wind-up ends and lands at 0.56, while the strike is still held.
  const Curve<Vec3> leap{{0.2f, {}}, {0.38f, kUp * 0.5f, Ease::OutQuad}, {0.56f, {}, Ease::InQuad}};
  // The head hangs on the body and turns against it, to keep his eyes ahead: 22 - 14 leaves 8
  // degrees of yaw in the wind-up, and -22 + 20 leaves -2 in the strike.
  return {
      .name = "Charge",
      .length = kLength,
      .next = "Idle",
      .tracks = {{.part = "Body", .offset = leap, .turn = lunge({-12, 22, 0}, {14, -22, 0})},
                 {.part = "Head", .turn = lunge({-10, -14, 0}, {-24, 20, 0})},
                 {.part = "Cape", .turn = lunge({-6, 0, 0}, {38, 0, 0})},
                 {.part = "RightArm",
                  .offset = lunge({}, {0.2f, 0.42f, 0.1f}),
                  .turn = lunge({35, 0, 0}, {-28, 25, 0})},
                 {.part = "LeftArm", .turn = lunge({-40, 0, 0}, {50, 0, -35})}},
  };
}

AnimatorState VictoryState() {
  constexpr float kLength = 0.6f;
  // Slows towards the top at 0.3 and speeds up on the way down, as a thrown body does. The body's
  // scale has the same timing: squashed on the ground, stretched at the top.
  const Curve<Vec3> jump{{0, {}}, {kLength / 2, kUp * 0.8f, Ease::OutQuad}, {kLength, {}, Ease::InQuad}};
  return {
      .name = "Victory",
      .length = kLength,
      .loops = true,
      .tracks = {{.part = "Body",
                  .offset = jump,
                  .scale = ToAndFro({1.08f, 0.88f, 1.08f}, {0.96f, 1.08f, 0.96f}, kLength)},
                 {.part = "Head", .turn = ToAndFro({-8, 0, 0}, {-26, 0, 0}, kLength)},
                 {.part = "Cape", .turn = ToAndFro({40, 0, 0}, {5, 0, 0}, kLength)},
                 {.part = "RightArm",
                  .offset = ToAndFro({0.15f, 0.1f, 0}, {0.3f, 0.5f, 0}, kLength),
                  .turn = ToAndFro({-20, 20, 0}, {-45, 40, 0}, kLength)},
                 {.part = "LeftArm", .turn = ToAndFro({0, 0, -55}, {0, 0, -110}, kLength)}},
  };
}

SceneObject& AddOutfit(SceneObject& body, const KingOutfit& meshes) {
  // Has no offset from the body, so the neck and the shoulder mean the same place here as for the
  // body's own parts.
  SceneObject& outfit = body.AddChild(meshes.name);
  AddPart(outfit, "Head", meshes.head, kNeck);
  AddPart(outfit, "RightArm", meshes.weapon, kShoulder);  // Named as the arm is, so that the same tracks move it.
  return outfit;
}

}  // namespace

KingModel DressKing(SceneObject& king) {
  SceneObject& model = king.AddChild("Model");
  MeshRenderer& robe = AddPart(model, "Body", Shared<RobeMesh>());
  SceneObject& body = robe.Object();
  KingModel parts;
  parts.sideColored = {robe, AddPart(body, "Cape", Shared<CapeMesh>(), kNape),
                       AddPart(body, "RightArm", Shared<ArmMesh, false>(), kShoulder),
                       AddPart(body, "LeftArm", Shared<ArmMesh, true>(), kShoulder * Vec3(-1, 1, 1))};
  for (const KingOutfit& meshes : Shared<KingOutfits>()) {
    SceneObject& outfit = AddOutfit(body, meshes);
    // The list is still empty for the first outfit only, so this must come before the outfit is
    // appended.
    outfit.SetActive(parts.outfits.empty());
    parts.outfits.emplace_back(outfit);
  }
  // A bundle that lands after the battle is won must not end the celebration.
  parts.animator = model.Add<Animator>({
      .states = {IdleState(), ChargeState(), VictoryState()},
      .transitions =
          {{"Victory", "Victory"}, {"Charge", "Charge", "Idle"}, {"Charge", "Charge", "Charge"}, {"Idle", "Idle"}},
  });
  return parts;
}

}  // namespace content
