#include "content/battle/hands.h"

#include "battle/hands/collector_counter.h"
#include "battle/hands/drop_indicator.h"
#include "battle/hands/player_collect_controller.h"
#include "battle/hands/refusal_marks.h"
#include "battle/hands/unit_ragdoll_model.h"
#include "battle/units/unit_color_changer.h"
#include "content/battle/layers.h"
#include "content/models/fortifications.h"
#include "content/models/model_parts.h"
#include "content/models/unit_models.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/billboard.h"

namespace content {
namespace {

using game_data::UnitTypes;

/// High enough for a full bunch to leave the drop indicator in sight.
constexpr float kHandHeight = 7;
/// A lifted unit's feet end up about where a dummy's are.
constexpr float kCarryDepth = 2;
/// They are nearer to the camera than the units on the ground, and would look larger.
constexpr float kDummyScale = 0.78f;
/// About 30 pixels of a 540 wide screen.
constexpr float kFingerWidth = 1.0f / 18;
/// Units land a little ahead of the finger, where it does not cover them, but not so far that a finger on a wall would
/// send them past it. The finger's ray lands on walls as well as on the ground, so that one on a wall means that wall.
constexpr float kFingerOffset = 1;

SceneObject& AddDummies(SceneObject& bundle, std::string name, Figure figure, float spread) {
  SceneObject& holder = bundle.AddChild(std::move(name));
  holder.SetLocalScale(Vec3(kDummyScale));
  for (int index = 0; index < kDummiesInBunch; ++index) {
    SceneObject& dummy = holder.AddChild("Dummy");
    const DummyModel parts = DressDummy(dummy, figure, index);
    // Each keeps its distance on the side that it swings out to, or their heads would merge into one.
    dummy.SetLocalPosition(Normalized(parts.hips->Up() * Vec3(-1, 0, -1)) * spread);
    parts.model->SetActive(false);
    dummy.Add<battle::UnitColorChanger>({.renderer = parts.renderer, .bodyMaterialIndex = kSideSlot});
    dummy.Add<battle::UnitRagdollModel>({.meshes = {parts.model}, .hips = parts.hips});
  }
  return holder;
}

/// A ring with a white rim, which shows on grass, sand and snow alike.
MeshBuilder MarkerRing(Color color) {
  MeshBuilder mesh;
  mesh.Paint(kWhite).Ring({}, 1.75f, 1.95f, 32);
  mesh.Paint(color).Ring({}, 1.3f, 1.75f, 32);
  return mesh;
}

constexpr Color kGreen = Color::Hex(0x14E04A);

/// Plain: the units would land here and go home.
Asset<Mesh> GreenMarkerMesh() { return MarkerRing(kGreen).Build(); }

/// Fills the green ring with two chevrons that point along z, the way that the drop would push.
Asset<Mesh> PushArrowsMesh() {
  MeshBuilder mesh;
  mesh.Paint(kGreen).Disc({}, 1.3f, 32);
  for (const float z : {-0.45f, 0.35f}) {
    mesh.At(Placed({0, 0.1f, z}, {0, 90, 0}, 1.3f), [&] { AddChevron(mesh); });
  }
  return mesh.Build();
}

/// Crossed out, so that it does not differ by its colour alone.
Asset<Mesh> RedMarkerMesh() {
  MeshBuilder mesh = MarkerRing(Color::Hex(0xFF3040));
  for (const float degrees : {-45.0f, 45.0f}) {
    mesh.At(Placed({}, {0, degrees, 0}), [&] { mesh.Box({}, {2.7f, 0.01f, 0.4f}); });
  }
  return mesh.Build();
}

SceneObject& AddMarker(SceneObject& parent, std::string name, Asset<Mesh> mesh) {
  MeshRenderer& renderer = AddPart(parent, std::move(name), std::move(mesh));
  renderer.SetMaterial(0, MakeMaterial(kWhite, Shading::Unlit));
  return renderer.Object();
}

/// A drop sent home flashes where it was asked for; a unit of another kind than the bundle's shows a sign above it.
void BuildRefusalMarks(SceneObject& hand) {
  constexpr float kSignScale = 0.42f;
  SceneObject& marks = hand.AddChild("Refusals");
  SceneObject& flash = AddMarker(marks, "DropFlash", Shared<RedMarkerMesh>());
  SceneObject& sign = marks.AddChild("UnitSign");
  sign.Add<foundation::Billboard>();
  // The marker lies flat; stood up, it faces the camera.
  SceneObject& face = AddMarker(sign, "Face", Shared<RedMarkerMesh>());
  face.SetLocalRotation(AngleAxis(-90, kRight));
  face.SetLocalScale(Vec3(kSignScale));
  marks.Add<battle::RefusalMarks>({.unitSign = sign, .dropFlash = flash});
}

void BuildDropIndicator(SceneObject& hand) {
  SceneObject& indicator = hand.AddChild("DropIndicator");
  SceneObject& content = indicator.AddChild("Content");
  content.SetLocalScale(Vec3(1.2f));
  SceneObject& green = AddMarker(content, "Green", Shared<GreenMarkerMesh>());
  indicator.Add<battle::DropIndicator>({.content = content,
                                        .greenIndicator = green,
                                        .redIndicator = AddMarker(content, "Red", Shared<RedMarkerMesh>()),
                                        .pushArrows = AddMarker(green, "Push", Shared<PushArrowsMesh>())});
}

SceneObject& AddPlate(SceneObject& sign, Color color) {
  SceneObject& plate = kit::AddPanel(sign, kit::Fill(), "frames/rounded", color).Object();
  kit::AddPanel(plate, kit::Fill(), "frames/outline");
  return plate;
}

/// At the sign's left end, of the kind that the hand holds.
Ref<SceneObject> AddKindIcon(SceneObject& sign, std::string_view picture) {
  return kit::AddIcon(sign, kit::At({-128, 0}, {92, 92}), picture).Object();
}

/// A red disc with a white cross at the sign's right end.
Ref<SceneObject> AddRefusedBadge(SceneObject& sign) {
  Image& disc = kit::AddIcon(sign, kit::At({222, 0}, {104, 104}), "frames/disc", Color::Hex(0xFF3040));
  kit::AddIcon(disc.Object(), kit::At({}, {60, 60}), "icons/close");
  disc.Object().SetActive(false);
  return disc.Object();
}

void BuildCounter(SceneObject& holder) {
  constexpr float kCanvasUnit = 0.0135f;
  SceneObject& counter = holder.AddChild("Counter");
  SceneObject& sign = AddElement(counter, "Sign", kit::At({}, {370, 104}));
  sign.Add<Canvas>({.space = CanvasSpace::World, .isDepthTested = false});
  sign.SetLocalScale(Vec3(kCanvasUnit));
  sign.SetLocalPosition(kUp * 1.9f);
  // Turned to face the view after the camera has moved, so that it never lags a frame behind.
  counter.Add<foundation::Billboard>();
  counter.Add<battle::CollectorCounter>(
      {.content = sign,
       .maxContent = AddPlate(sign, palette::kOrange),
       .normalContent = AddPlate(sign, palette::kInk),
       .textField = kit::AddLabel(sign, kit::At({-8, 2}, {100, 96}), "0", {.size = 66}),
       .maxCountTextField =
           kit::AddLabel(sign, kit::At({106, -2}, {120, 70}), "", {.size = 46, .align = HorizontalAlign::Left}),
       .kindIcons = {{UnitTypes::Pusher, AddKindIcon(sign, "units/grunt")},
                     {UnitTypes::Giant, AddKindIcon(sign, "units/giant")},
                     {UnitTypes::Archer, AddKindIcon(sign, "units/archer")}},
       .refusedBadge = AddRefusedBadge(sign)});
}

}  // namespace

battle::UnitCollectController::Fields BuildHand(SceneObject& hand, HandPlaces places) {
  SceneObject& holder = hand.AddChild("Holder", kUp * kHandHeight);
  SceneObject& bundle = holder.AddChild("Bundle");
  bundle.Add<battle::UnitCollector>(
      {.unitHolder = bundle.AddChild("Units", -kUp * kCarryDepth),
       .holders = {{UnitTypes::Pusher, AddDummies(bundle, "Grunts", Figure::Grunt, 0.6f)},
                   {UnitTypes::Archer, AddDummies(bundle, "Archers", Figure::Archer, 0.6f)},
                   {UnitTypes::Giant, AddDummies(bundle, "Giants", Figure::Giant, 0.9f)}},
       .unitParent = places.unitParent});
  return {.unitLayer = LayerMask::Of({kUnitLayer}),
          .collectorsHolder = holder,
          .spawnPoints = std::move(places.returnPoints)};
}

void BuildIdleHand(SceneObject& side, HandPlaces places) {
  SceneObject& hand = side.AddChild("Hand");
  hand.Add<battle::UnitCollectController>(BuildHand(hand, std::move(places)));
}

void BuildPlayerHand(SceneObject& side, HandPlaces places) {
  SceneObject& hand = side.AddChild("Hand");
  battle::UnitCollectController::Fields fields = BuildHand(hand, std::move(places));
  fields.pickUpSound = Shared<UnitPickedUp>();
  fields.dropSound = Shared<UnitsDropped>();
  fields.refusedSound = Shared<Refused>();
  BuildDropIndicator(hand);
  BuildRefusalMarks(hand);
  BuildCounter(*fields.collectorsHolder);
  hand.Add<battle::PlayerCollectController>({.hand = fields,
                                             .interactionLayer = LayerMask::Of({kGroundLayer, kWallLayer}),
                                             .fingerOffset = kFingerOffset,
                                             .fingerWidth = kFingerWidth});
}

}  // namespace content
