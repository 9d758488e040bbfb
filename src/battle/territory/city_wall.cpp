/*
 * Moves one wall of a ring under the push of its units and reports the enemy walls that it meets.
 * `TakeTurn` turns the crew's power into `_motion`, and `OnUpdate` applies that each frame until
 * the next turn; during a fight the turn leaves the motion as it is. A touched enemy wall is
 * remembered and reported once, until `OnCombatEnd` forgets it. Turns and frames do nothing before
 * `Initialize` or after `Destroy`.
 */
#include "battle/territory/city_wall.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/feedback/haptic_controller.h"
#include "battle/session/session_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game_data/game_config.h"

namespace battle {
namespace {

/// World units a second. A slower wall stands.
constexpr float kSlowest = 0.01f;

/// A step in local space: going through the world position and back, every frame, would let a ring drift out of true.
void Shift(SceneObject& object, Vec3 worldStep) {
  const Ref<SceneObject> parent = object.Parent();
  // The conjugate of a unit quaternion is its inverse, so this turns the step into the parent's
  // axes before taking out the parent's scale. Without a parent, local and world space are the
  // same.
  const Vec3 step = parent ? parent->World().Unscale(glm::conjugate(parent->Rotation()) * worldStep) : worldStep;
  object.SetLocalPosition(object.LocalPosition() + step);
}

}  // namespace

CityWall::CityWall(Fields fields)
    : WallBehaviour(fields.cardinalDirection),
      _visualBox(fields.visualBox),
      _cutoutController(fields.cutoutController),
      _sectionParent(fields.sectionParent),
      _corners{fields.startCorner, fields.endCorner},
      _glow(fields.glow),
      _sounds(std::move(fields.sounds)) {}

void CityWall::Initialize() {
  _isDestroyed = false;
  _colliders.clear();
  for (const auto& component : Object().Components()) {
    if (const auto box = Ref(*component).As<BoxCollider>()) _colliders.push_back(box);
  }
  _movingTransforms = {Object()};
  for (const Ref<WallSection>& corner : _corners) {
    // A corner below the wall in the hierarchy moves with it already; listing it too would shift
    // it twice.
    if (!corner->Object().IsBelow(Object())) _movingTransforms.emplace_back(corner->Object());
  }
  InitializeSections();
  ToggleIndicator(false);
  ToggleDust(false);
  _isInitialized = true;
}

void CityWall::Dispose() {
  _isInitialized = false;
  ToggleHighLight(false);
  for (const Ref<WallSection>& section : std::exchange(_midSections, {})) section->Dispose();
}

void CityWall::Destroy() {
  // Set first, so that turns, frames and `AddPusher` refuse a falling wall from here on.
  _isDestroyed = true;
  tween::Kill(Object());
  ToggleIndicator(false);
  // What nobody can see must not hold units back, start a fight or conquer a castle.
  for (const Ref<BoxCollider>& collider : _colliders) collider->SetComponentEnabled(false);
  RemovePushers();
  for (const Ref<WallSection>& corner : _corners) corner->Destroy();
  // They return to the pool by themselves, and may be part of another wall soon after.
  for (const Ref<WallSection>& section : std::exchange(_midSections, {})) section->Destroy();
}

void CityWall::TakeTurn() {
  if (!_isInitialized || _isDestroyed) return;
  // Read before `SetMotion` changes the answer, so that the sound marks the start of a movement
  // and is not repeated each turn.
  const bool wasMoving = IsMoving();
  // Dividing by the length makes a long wall slower under the same crew.
  if (!_inCombat) SetMotion(_crew.IsEmpty() ? 0 : PusherPower() / Length());
  const bool isPlayers = OwnerId() == kPlayerId;
  if (!_inCombat && !wasMoving && IsMoving()) Audio::Play(isPlayers ? _sounds.moving : _sounds.opponentMoving);
  // A fight far from the player is heard, but only just.
  constexpr float kOthersFight = 0.4f;
  if (_inCombat && !_crew.IsEmpty()) Audio::Play(_sounds.fight, isPlayers ? 1 : kOthersFight);
  ToggleDust(IsMoving());
}

void CityWall::SetMotion(float push) {
  constexpr float kPushPerSpeed = 10;
  const float limit = game_data::GameConfig::MaxWallSpeed();
  // The limit caps the push before the division, so the fastest wall covers a tenth of it a
  // second. A power of 100 on a wall 20 long is a push of 5, which within the limit gives 0.5
  // units a second. A negative push moves the wall inward, under the same limit.
  _motion = std::max(-limit, std::min(push, limit)) / kPushPerSpeed;
}

bool CityWall::IsMoving() const { return _canMove && std::abs(_motion) > kSlowest; }

void CityWall::SetSize(float delta) {
  // Shifts the whole wall, inward for a negative delta. Its own length stays the same, while the
  // neighbours that end at its corners become longer or shorter.
  for (const Ref<SceneObject>& object : _movingTransforms) Shift(*object, PushDirection() * delta);
}

bool CityWall::IsInMap() const { return SessionController::Map().ContainsXZ(Object().Position()); }

void CityWall::OnUpdate() {
  if (!_isInitialized || _isDestroyed) return;
  // Comes before the movement checks because a standing wall changes length too when a neighbour
  // moves.
  UpdateStructure();
  if (!IsInMap()) {
    // `_canMove` is cleared just below, so the units are dismissed once and not on every frame
    // spent outside the map. `AddPusher` refuses new ones out there, and the wall stands until
    // `SetCanMove` releases it.
    if (_canMove) RemovePushers();
    _isMaxPos = true;
    _canMove = false;
  } else if (_canMove && std::abs(_motion) >= kSlowest) {
    SetSize(_motion * Time::Delta());
  }
}

bool CityWall::AddPusher(PusherBehaviour& pusher, Vec3 /*addPosition*/) {
  if (!pusher.IsAlive() || _isDestroyed || !IsInMap() || _crew.Contains(pusher)) return false;
  pusher.Push(PushDirection(), true, this);
  // Tested before the unit joins, so that only the first of a crew is felt.
  if (_crew.IsEmpty() && OwnerId() == kPlayerId) HapticController::Instance()->StartLightHaptic();
  _crew.Add(pusher);
  return true;
}

void CityWall::RemovePusher(PusherBehaviour& pusher) { _crew.Remove(pusher); }

void CityWall::OnTriggerEnter(Collider& other) {
  const Ref<CityWall> wall = other.Object().Get<CityWall>();
  if (_isDestroyed || !wall || !IsOpponentOf(*wall)) return;
  // A wall can have several colliders, so the same enemy may enter more than once during one
  // meeting.
  if (std::ranges::find(_collidedWalls, wall) != _collidedWalls.end()) return;
  _collidedWalls.push_back(wall);
  PlayHitParticle(*wall);
  // Only the player's wall plays it, so a clash that both walls notice sounds once, and one
  // between two opponents stays silent.
  if (OwnerId() == kPlayerId) Audio::Play(_sounds.clash);
  _wallHit.Invoke(*this, *wall);
}

bool CityWall::IsOpponentOf(const CityWall& other) const {
  // Of the four sides, this leaves only facing pairs: a North wall can meet an enemy's South wall,
  // but not its North wall, nor East or West, which run the other way.
  return other.OwnerId() != OwnerId() && other.CardinalDirection() != CardinalDirection() &&
         other.Direction() == Direction();
}

void CityWall::OnCombatEnd() {
  _inCombat = false;
  // Cleared before the event, so that its handlers find the wall out of combat and a new touch by
  // the same enemy counts again.
  _collidedWalls.clear();
  _combatEnded.Invoke(*this);
}

float CityWall::Length() const {
  return glm::distance(StartSection().Object().Position(), EndSection().Object().Position());
}

Vec3 CityWall::Center() const { return (StartSection().Object().Position() + EndSection().Object().Position()) / 2.0f; }

CityWall::WallDirection CityWall::Direction() const {
  const float apart = std::abs(StartSection().Object().Position().x - EndSection().Object().Position().x);
  // Ends that share their x belong to a wall that runs along z: from (5, -10) to (5, 10) they are
  // 0 apart, which makes it `Vertical`.
  return apart < kInLine ? WallDirection::Vertical : WallDirection::Horizontal;
}

}  // namespace battle
