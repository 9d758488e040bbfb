/*
 * Builds a side's castle around its centre: stonework, colliders, door, flags, and on each of the
 * four sides the points where units push or enter. `BuildCastle` collects the references as it
 * makes the parts and adds the `CastleBehaviour` once they are complete. When the side is
 * defeated, a ruin takes the castle's place. `AddCastleTemplates` has to run before the first
 * castle is built, because the castle loads the effect of its fall by path.
 */
#include "content/battle/castle.h"

#include <string>
#include <vector>

#include "battle/feedback/pov_event_handler.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/door_behaviour.h"
#include "content/battle/layers.h"
#include "content/battle/masonry_effects.h"
#include "content/models/fortifications.h"
#include "content/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using battle::CardinalDirection;
using game_data::UnitTypes;

constexpr const char* kFallPath = "Castle/Fall";

// Distances from the castle's centre.
constexpr float kSide = 3;
constexpr float kBody = 2.85f;
/// Further than the body by more than half a wall, or pushing the castle to its own wall would conquer it.
constexpr float kFootprint = kBody + kWallThickness / 2 + 0.25f;

// The wave's duration outlasts the dust: its own last puffs are gone by 0.25 + 1.7 = 1.95 seconds,
// the cloud's by 0.45 + 2 = 2.45.
void BuildFall(SceneObject& effect) {
  ParticleEffect wave = DustPuffs(3.4f);
  wave.duration = 2.5f;
  wave.bursts = {{0, 20}, {0.25f, 14}};
  wave.shape = ParticleEffect::Shape::Ring;
  wave.extent = Vec3(kSide);
  wave.lifetime = {1, 1.7f};
  wave.speed = {1, 3};
  wave.outwardSpeed = {6, 13};
  effect.Add<ParticleSystem>(wave);

  ParticleEffect cloud = DustPuffs(4.5f);
  cloud.bursts = {{0, 7}, {0.2f, 7}, {0.45f, 5}};
  cloud.extent = Vec3(2);
  cloud.lifetime = {1.2f, 2};
  cloud.spread = 25;
  cloud.speed = {5, 16};
  effect.AddChild("Cloud", kUp).Add<ParticleSystem>(cloud);
  effect.AddChild("Rubble", kUp * 3.0f).Add<ParticleSystem>(Rubble(36, 1.3f, 19));
  effect.AddChild("Sparks", kUp * 5.0f).Add<ParticleSystem>(Sparks(30));
}

/// Under the cover of the dust. It is no child of the side, which vanishes if it is an opponent's.
void LeaveRuin(battle::ActorController& fallen) {
  MeshRenderer& ruin = AddPart(*fallen.Object().Parent(), "Ruin", Shared<RuinMesh>(), {}, Shadow::Outline);
  // The castle's present position counts, not the side's, because a castle can be pushed away from
  // where it was built.
  ruin.Object().SetPosition(fallen.Castle()->Object().Position());
  ruin.SetColorOverride(kSideSlot, fallen.Color());
}

/// `back` from the side, which pushes along its right axis.
battle::CastleWall::PushPoint::Fields AddPushPoint(SceneObject& side, UnitTypes type, float back, float along) {
  SceneObject& point = side.AddChild("PushPoint", {-back, 0, along});
  point.SetLocalRotation(LookRotation(kRight));
  return {point, type};
}

// The side is turned so that its right axis points at the castle's centre. Negative x therefore
// lies outside: pushers stand 3 + 0.6 = 3.6 from the centre and drive the castle away from
// themselves, while the glow at positive x lies just within the face.
void AddSide(SceneObject& castle, CardinalDirection direction) {
  constexpr float kPusherBack = 0.6f;
  constexpr float kGiantBack = 0.75f;
  constexpr float kMarkerBack = 2.9f;
  // Along the battlements of that side, from turret to turret.
  constexpr Vec3 kGlowAt{kSide - kCastleFace + 0.15f, 2.95f, 0};
  constexpr Vec2 kGlowSize{2 * kTurretOffset, 1.4f};
  SceneObject& side = castle.AddChild(std::string(NameOf(direction)), V3(direction) * kSide);
  side.SetLocalRotation(LookRotation(glm::cross(kUp, V3(direction))));
  std::vector<battle::CastleWall::PushPoint::Fields> points;
  // Spots are 1.1 apart, with the middle pair first. The giant's single point lies between that
  // pair and gets no marker of its own.
  for (const float along : {0.55f, -0.55f, 1.65f, -1.65f}) {
    points.push_back(AddPushPoint(side, UnitTypes::Pusher, kPusherBack, along));
    AddDropMarker(side, {-kMarkerBack, 0.3f, along}, kRight);
  }
  points.push_back(AddPushPoint(side, UnitTypes::Giant, kGiantBack, 0));
  side.Add<battle::CastleWall>(
      {direction, points, side.AddChild("EnterPoint", -kRight * 1.5f), AddGlow(side, kGlowAt, kForward, kGlowSize)});
}

void AddDoor(SceneObject& castle) {
  // The hinge stands at one edge of the doorway rather than in its middle, so that turning it
  // swings the leaf open.
  SceneObject& hinge = castle.AddChild("Door", {-kDoorWidth / 2, 0, -kCastleFace - 0.33f});
  hinge.Add<battle::DoorBehaviour>({.doorTransform = AddPart(hinge, "Leaf", Shared<DoorMesh>()).Object(), .axis = kUp});
}

}  // namespace

void AddCastleTemplates() { Resources::AddTemplate(kFallPath, BuildFall); }

SceneObject& BuildCastle(SceneObject& side, bool isPlayer) {
  MeshRenderer& stonework = AddPart(side, "Castle", Shared<CastleMesh>(), {}, Shadow::Outline);
  SceneObject& castle = stonework.Object();
  castle.SetLayer(LayerNamed(kCastleLayer));
  // Two equal boxes, one solid to block bodies and one a trigger to report what overlaps it, as
  // one collider cannot be both. Raised by half their height, they stand on the ground.
  for (const bool isTrigger : {false, true}) {
    castle.Add<BoxCollider>({kUp * kKeepHeight / 2.0f, {2 * kBody, kKeepHeight, 2 * kBody}, isTrigger});
  }
  if (isPlayer) castle.Add<battle::POVEventHandler>();
  castle.AddChild("KingPlace", kUp * kKeepHeight);
  AddDoor(castle);

  // The stonework is listed among the flags, so whatever is done to them is done to it as well.
  battle::CastleBehaviour::Fields fields{
      .destroyParticle = Resources::LoadTemplate(kFallPath),
      .flags = {stonework},
      .fallSound = isPlayer ? Shared<CastleFalling>() : Shared<OpponentCastleFalling>()};
  for (const float x : {-kTurretOffset, kTurretOffset}) {
    fields.flags.emplace_back(
        AddPart(castle, "Flag", Shared<FlagMesh>(), {x, kTurretHeight, kTurretOffset}, Shadow::Outline));
  }
  for (const auto direction :
       {CardinalDirection::North, CardinalDirection::South, CardinalDirection::East, CardinalDirection::West}) {
    AddSide(castle, direction);
    // Adding the direction a quarter turn on gives each side a corner of its own: north (0, 0, 1)
    // plus (1, 0, 0) is the north-east one, and south, east and west give south-west, south-east
    // and north-west.
    const Vec3 outward = V3(direction);
    fields.corners.emplace_back(castle.AddChild("Footprint", (outward + glm::cross(kUp, outward)) * kFootprint));
  }
  castle.Add<battle::CastleBehaviour>(fields);
  // The event is shared by all sides, so each castle's listener must pick out its own, or one
  // defeat would leave a ruin for every castle.
  battle::ActorController::Defeated().Add(side, [&side](battle::ActorController& fallen) {
    if (&fallen.Object() == &side) LeaveRuin(fallen);
  });
  return castle;
}

}  // namespace content
