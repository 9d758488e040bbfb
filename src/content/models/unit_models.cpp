/*
 * Puts figures and arrows into the scene, by giving an object a child that carries the mesh.
 * Figures share one mesh of each kind and get an animator that starts on a named clip. An archer
 * also gets a bow string and a drawing hand, whose objects the animator moves along with the
 * bones.
 */
#include "content/models/unit_models.h"

#include <array>

#include "content/models/archery.h"
#include "content/models/soldiers.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

const Asset<RiggedMesh>& MeshOf(Figure figure) {
  if (figure == Figure::Archer) return Shared<ArcherMesh>();
  return figure == Figure::Giant ? Shared<GiantMesh>() : Shared<GruntMesh>();
}

}  // namespace

UnitModel DressUnit(SceneObject& unit, Figure figure) {
  MeshRenderer& renderer = AddPart(unit, "Model", MeshOf(figure)->mesh, {}, Shadow::Blob);
  SceneObject& model = renderer.Object();
  UnitModel parts{.model = model, .renderer = renderer};
  MeshAnimator::Fields animation{.model = MeshOf(figure), .firstClip = "Idle1"};
  if (figure == Figure::Archer) {
    SceneObject& bow = model.AddChild("Bow");
    bow.SetLocal(ArcherBowPlace());
    parts.string = StringBow(bow);
    parts.hand = model.AddChild("Hand", ArcherDrawingHand());
    // Both objects were placed at their bones' rest positions in the mesh, so they keep to the bow
    // and the fist as the bones move.
    animation.followers = {{bow, "Bow"}, {parts.hand, "RightArm"}};
  }
  parts.animator = model.Add<MeshAnimator>(animation);
  return parts;
}

DummyModel DressDummy(SceneObject& dummy, Figure figure, int index) {
  // The first few already hang on opposite sides.
  constexpr std::array<float, kDummiesInBunch> kBearings{180, 36, 252, 108, 324};
  constexpr float kSwingOut = -32;
  const Asset<RiggedMesh>& mesh = MeshOf(figure);
  const float height = mesh->mesh->LocalBounds().max.y;

  SceneObject& hips = dummy.AddChild("Hips");
  // A larger index wraps round: 5 hangs at 180 degrees, as 0 does.
  hips.SetLocalRotation(FromEuler({kSwingOut, kBearings.at(index % kDummiesInBunch), 0}));
  // Lowered by its own height, the mesh has its top level with the hips, so turning them swings it
  // from there.
  MeshRenderer& renderer = AddPart(hips, "Model", mesh->mesh, Vec3(0, -1, 0.16f) * height, Shadow::Blob);
  auto& animator = renderer.Object().Add<MeshAnimator>({.model = mesh, .firstClip = "Dangle"});
  animator.SetSpeed(1 + 0.09f * static_cast<float>(index));  // Out of step with its neighbours.
  return {.hips = hips, .model = renderer.Object(), .renderer = renderer};
}

void DressArrow(SceneObject& arrow, int grade) {
  constexpr float kScale = 1.35f;  // It is seen only for a moment.
  SceneObject& model = AddPart(arrow, "Model", ArrowMesh(grade), {}, Shadow::Outline).Object();
  model.SetLocalScale(Vec3(kScale));
  model.Add<ArrowHeading>();
}

}  // namespace content
