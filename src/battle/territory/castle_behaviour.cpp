/*
 * Runs a castle that parked units push about inside its ring. `AddPusher` parks a unit at the
 * nearest wall, `TakeTurn` sums the walls' pushes into `_motion`, and `Update` applies that
 * velocity each frame until something replaces it. Touching a capture area swaps it for a bounce
 * and drops the pushers, while touching a city wall conquers the castle. `Initialize` has to run
 * first, because it finds the walls, the door and the owner on which the rest relies.
 */
#include "battle/territory/castle_behaviour.h"

#include <algorithm>
#include <limits>

#include "battle/areas/area_behaviour.h"
#include "battle/feedback/haptic_controller.h"
#include "battle/feedback/pooled_effect.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/door_behaviour.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/material_helper.h"
#include "game_data/game_config.h"

namespace battle {

void CastleBehaviour::Initialize() {
  BuildingBehaviour::Initialize();
  _walls = Object().GetAllInChildren<CastleWall>();
  _castleSpawner = Object().GetInChildren<UnitSpawnController>();
  _king = Object().GetInChildren<KingBehaviour>();
  _door = Object().GetInChildren<DoorBehaviour>();
  _owner = SessionController::GetActorById(OwnerId());
  for (const Ref<CastleWall>& wall : _walls) wall->Initialize();

  _destroyCameraPoint = Object().AddChild("cameraPoint");
  _destroyCameraPoint->SetRotation({});
}

void CastleBehaviour::Dispose() {
  BuildingBehaviour::Dispose();
  for (const Ref<CastleWall>& wall : _walls) wall->Dispose();
  _crew.Clear();
}

void CastleBehaviour::Destroy() {
  if (IsDestroyed()) return;
  _motion = {};
  // Taken out from under the castle before the collapse starts, or it would sink along with its
  // parent.
  _destroyCameraPoint->SetParent(Object().Parent());
  BuildingBehaviour::Destroy();
  if (_fields.destroyParticle) PlayDestroyParticle();
  Audio::Play(_fields.fallSound);
}

void CastleBehaviour::PlayDestroyParticle() {
  constexpr float kEndScale = 0.8f;
  constexpr float kShrinkSeconds = 1;
  SceneObject& effect = PlayPooledEffect(_fields.destroyParticle, Object().Position());
  // A pooled effect may still have the 0.8 to which its last use shrank it.
  effect.SetLocalScale(Vec3(1));
  tween::Scale(effect, effect, kEndScale, kShrinkSeconds);
}

Vec3 CastleBehaviour::CalculateMotion() const {
  constexpr float kEfficiency = 0.8f;
  constexpr float kStrongest = game_data::GameConfig::kMaxCastleSpeed;
  Vec3 push;
  // The pushes add up as vectors, so units on opposing sides cancel each other out.
  for (const Ref<CastleWall>& wall : _walls) push += wall->PushDirection() * wall->PusherPower();
  // The cap limits the summed push, not the speed: at the default weight of 20, the fastest castle
  // does 4% of `kStrongest` a second. A push of 10, if below the cap, gives 10 / 20 * 0.8 = 0.4
  // units a second.
  if (glm::length(push) > kStrongest) push = Normalized(push) * kStrongest;
  return push / _fields.weight * kEfficiency;
}

void CastleBehaviour::Move(Vec3 motion) {
  constexpr float kSlowest = 1e-5f;
  if (glm::length(motion) < kSlowest) return;
  Vec3 step = motion * Time::Delta();
  // Each axis is tested alone from the current position, so a step blocked in x still slides along
  // z. The ring's bounds in x and z are independent, so two steps that pass alone also pass
  // together.
  if (!IsInsideWalls({step.x, 0, 0})) step.x = 0;
  if (!IsInsideWalls({0, 0, step.z})) step.z = 0;
  Object().SetPosition(Object().Position() + step);
}

bool CastleBehaviour::IsInsideWalls(Vec3 offset) const {
  const CastleWallController& ring = *_owner->WallController();
  return std::ranges::all_of(
      _fields.corners, [&](const Ref<SceneObject>& corner) { return ring.Contains(corner->Position() + offset); });
}

bool CastleBehaviour::AddPusher(PusherBehaviour& pusher, Vec3 addPosition) {
  const Ref<CastleWall> wall = GetNearWall(addPosition);
  // `TryAddPusher` comes last because it already parks the unit; the refusals before it must leave
  // the unit untouched.
  if (IsDestroyed() || !wall || !wall->TryAddPusher(pusher)) return false;
  if (_crew.IsEmpty() && OwnerId() == kPlayerId) HapticController::Instance()->StartLightHaptic();
  _crew.Add(pusher);
  return true;
}

void CastleBehaviour::RemovePusher(PusherBehaviour& pusher) {
  // Which side holds the unit is not recorded here, so each one is asked.
  for (const Ref<CastleWall>& wall : _walls) wall->RemovePusher(pusher);
  _crew.Remove(pusher);
}

float CastleBehaviour::GapFromSides(Vec3 position) const {
  float gap = -std::numeric_limits<float>::max();
  for (const Ref<CastleWall>& wall : _walls) {
    // The signed distance beyond this side, along its outward vector. With sides at x and z of -2
    // and 2, the point (3, 0, 1) gives 1 for West, -5 for East, -1 for North and -3 for South, so
    // the gap is 1.
    gap = std::max(gap, glm::dot(position - wall->Object().Position(), V3(wall->CardinalDirection())));
  }
  return gap;
}

Ref<CastleWall> CastleBehaviour::GetNearWall(Vec3 position) const {
  constexpr float kFarthest = 999;
  Ref<CastleWall> nearest;
  float best = kFarthest;
  for (const Ref<CastleWall>& wall : _walls) {
    // The strict comparison lets the earlier wall win a tie, and a wall 999 or more away is not
    // found, which leaves the result empty.
    if (const float distance = glm::distance(wall->Object().Position(), position); distance < best) {
      best = distance;
      nearest = wall;
    }
  }
  return nearest;
}

Ref<CastleWall> CastleBehaviour::GetWallByDirection(CardinalDirection direction) const {
  return WallFacing(_walls, direction);
}

void CastleBehaviour::OnTriggerEnter(Collider& other) {
  if (other.Object().Get<CityWall>()) {
    Conquer();
  } else if (other.Object().Get<AreaBehaviour>()) {
    BounceOff(other.Object().Position());
  }
}

void CastleBehaviour::BounceOff(Vec3 point) {
  constexpr float kBounceSpeed = 2;
  // The walls' crews supply the power and the castle's own crew lists the same units, so both have
  // to be emptied together.
  for (const Ref<CastleWall>& wall : _walls) wall->RemovePushers();
  _crew.Clear();
  const Vec3 away = Normalized(Object().Position() - point);
  // Leaving y at 0 keeps the castle at its height. The bounce lasts until the next `TakeTurn`
  // overwrites it.
  _motion = Vec3(away.x, 0, away.z) * kBounceSpeed;
}

void CastleBehaviour::ChangeColor(Color color) {
  for (const Ref<MeshRenderer>& flag : _fields.flags) foundation::ChangeColor(*flag, color);
}

void CastleBehaviour::OpenDoor(Action onOpened) { _door->Open(std::move(onOpened)); }

void CastleBehaviour::CloseDoor(Action onClosed) { _door->Close(std::move(onClosed)); }

}  // namespace battle
