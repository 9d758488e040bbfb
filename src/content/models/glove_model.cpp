/*
 * Builds a glove with four jointed fingers on a rig, bakes two clips into it and hangs it under a
 * hand object. A finger's two bones are kept together with its bearing, because the clips need all
 * three to bend it about its own hinge. Both clips run through the same curl, in opposite
 * directions. The baked mesh is shared, while a glove gets a renderer and an animator of its own.
 */
#include "content/models/glove_model.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/models/paints.h"
#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace content {
namespace {

constexpr Vec3 kPalm{0, 1.05f, -0.45f};
constexpr float kFingerRadius = 0.29f;

struct Finger {
  /// From the middle of the palm.
  Vec3 knuckle;
  // In degrees about the up axis, from straight ahead. Its sign follows the side on which the
  // knuckle lies, so that the fingers fan out.
  float bearing;
  /// Of each of its two joints.
  float length;
};

constexpr std::array<Finger, 4> kFingers{{
    {{-0.72f, -0.1f, -0.1f}, -62, 0.45f},
    {{-0.5f, 0, 0.6f}, -15, 0.58f},
    {{0.04f, 0, 0.7f}, 2, 0.64f},
    {{0.56f, 0, 0.55f}, 21, 0.52f},
}};

struct FingerBones {
  Bone base;
  Bone tip;
  float bearing;
};

FingerBones AddFinger(MeshBuilder& mesh, Rig& rig, const Finger& finger) {
  const Vec3 knuckle = kPalm + finger.knuckle;
  const Vec3 joint = AngleAxis(finger.bearing, kUp) * kForward * finger.length;
  const Bone base = rig.AddBone("Finger", knuckle);
  const Bone tip = rig.AddBone("FingerTip", knuckle + joint, base);
  mesh.Bind(base).Capsule(knuckle, knuckle + joint, kFingerRadius);
  // Starts at the tip bone's own pivot, so that the joints stay connected when bent. It adds 0.9
  // of a length: a finger of 0.64 reaches about 1.22 from its knuckle.
  mesh.Bind(tip).Capsule(knuckle + joint, knuckle + joint * 1.9f, kFingerRadius * 1.08f);
  return {base, tip, finger.bearing};
}

void AddPalmAndCuff(MeshBuilder& mesh) {
  mesh.Paint(paint::kSnow).Ellipsoid(kPalm, {1, 0.52f, 1}, 10);
  // The outer ribs lie 0.045 lower than the middle one, to follow the rounded palm.
  for (const float x : {-0.36f, 0.0f, 0.36f}) {
    mesh.Paint(paint::kRock)
        .Rod(kPalm + Vec3(x * 0.8f, 0.52f - std::abs(x) / 8, -0.2f), kPalm + Vec3(x, 0.49f - std::abs(x) / 8, 0.35f),
             0.05f, 0.06f, 4);
  }
  mesh.At({kPalm + Vec3(0, 0.1f, -0.7f), FromEuler({-68, 0, 0}), {1, 1, 0.75f}}, [&] {
    mesh.Slot(kSideSlot).Lathe({}, {{0, 0}, {0.78f, 0}, {0.74f, 0.25f}, {1, 0.95f}, {0.95f, 1.12f}, {0.78f, 1.12f}},
                               10);
    // Closes the cuff with a darker face that sinks from 1.12 at the rim to 0.9 in the middle, so
    // that it looks hollow.
    mesh.Slot(kSideSlot, paint::kShade).Lathe({}, {{0.78f, 1.12f}, {0, 0.9f}}, 10);
  });
}

/// From open at 0 to a fist at 1.
void Curl(Pose& pose, const std::vector<FingerBones>& fingers, float grip) {
  pose.Turn(Bone::Root, {10 * grip, 0, 0});
  for (const auto& [base, tip, bearing] : fingers) {
    // Square to the finger, so that it bends in its own plane. The tip inherits the base's turn:
    // at grip 1 they add up to 56 + 78 = 134 degrees.
    const Vec3 hinge = AngleAxis(bearing, kUp) * kRight;
    pose.Turn(base, ToEuler(AngleAxis(4 + 52 * grip, hinge))).Turn(tip, ToEuler(AngleAxis(16 + 62 * grip, hinge)));
  }
}

Asset<RiggedMesh> GloveMesh() {
  Rig rig;
  MeshBuilder mesh;
  AddPalmAndCuff(mesh);
  mesh.Paint(paint::kSnow);
  std::vector<FingerBones> fingers;
  for (const Finger& finger : kFingers) fingers.push_back(AddFinger(mesh, rig, finger));
  // The poses hold the local `fingers` by reference, so they can run only until this function
  // returns. `OutBack` overshoots, which takes the grip briefly past its end value.
  rig.AddClip({.name = "Open", .length = 0.25f, .pose = [&](Pose& pose, float progress) {
                 Curl(pose, fingers, 1 - Eased(Ease::OutBack, progress));
               }});
  rig.AddClip({.name = "Grab", .length = 0.2f, .pose = [&](Pose& pose, float progress) {
                 Curl(pose, fingers, Eased(Ease::OutBack, progress));
               }});
  return rig.Bake(mesh);
}

}  // namespace

GloveModel DressGlove(SceneObject& hand) {
  const Asset<RiggedMesh>& mesh = Shared<GloveMesh>();
  MeshRenderer& renderer = AddPart(hand, "Glove", mesh->mesh, {}, Shadow::Outline);
  // Fingers toward the viewer, or the cuff would hide its grip.
  renderer.Object().SetLocalRotation(AngleAxis(200, kUp));
  auto& animator = renderer.Object().Add<MeshAnimator>({.model = mesh, .firstClip = "Open"});
  return {.model = renderer.Object(), .renderer = renderer, .animator = animator};
}

}  // namespace content
