/*
 * Lets a unit lend its power to a wall or castle. Contacts felt by the base class end in a call of
 * `AddPusher`, and what takes the unit on calls `Push` in return. A physical push starts a steady
 * acceleration after the next fixed update and ties the stride to the body's speed. `StopPushing`
 * takes all of that back, and has to run before the unit counts as dead.
 */
#include "battle/units/pusher_behaviour.h"

#include "battle/territory/city_wall.h"
#include "battle/units/unit_anims_controller.h"
#include "engine/animation/mesh_animator.h"
#include "foundation/routines/coroutine_controller.h"

namespace battle {
namespace {

constexpr float kPushAcceleration = 50;
/// The speed of the push clip for each unit a second that the body moves.
constexpr float kStridesPerSpeed = 2;

}  // namespace

void PusherBehaviour::Initialize(float powerBonus) {
  // Asked before the base sets the flag, so that a new life starts as an idle pusher, while a
  // repeated call leaves a toggled value alone.
  if (!IsInitialized()) _isIdlePusher = true;
  UnitBehaviour::Initialize(powerBonus);
}

void PusherBehaviour::InitializeStats(const game_data::UnitStatValues& stats, float powerBonus) {
  UnitBehaviour::InitializeStats(stats, powerBonus);
  _pushPower = stats[game_data::UnitStatType::PushPower] * powerBonus;
}

void PusherBehaviour::Dispose() {
  UnitBehaviour::Dispose();
  // Without this a push still waiting for its fixed update would drive a body whose life is over.
  _pendingPush.Renew();
  StopForcing();
}

void PusherBehaviour::HandleDeath(bool instant) {
  // Must come before the base marks the unit dead, since `StopPushing` then returns at once and
  // its listeners would hear nothing.
  StopPushing();
  UnitBehaviour::HandleDeath(instant);
}

void PusherBehaviour::Collect() {
  StopPushing();
  UnitBehaviour::Collect();
}

void PusherBehaviour::Push(Vec3 direction, bool usePhysic, Ref<IPushable> pushable) {
  if (HasDied() || Collected()) return;
  _currentPushable = pushable;
  _isPushing = true;
  LookAt(Position() + direction);
  AnimController().Push();
  ToggleFootPrint(true);
  if (!usePhysic) return;
  // Held by `_pendingPush`, so that stopping before the fixed update cancels the force.
  foundation::CoroutineController::DoAfterFixedUpdate({_pendingPush, [this, direction] { ForceTo(direction); }});
}

void PusherBehaviour::StopPushing() {
  // A corpse has stopped already, and must not get up again.
  if (HasDied()) return;
  _pendingPush.Renew();
  StopForcing();
  StopWalking();
  _currentPushable = {};
  _isPushing = false;
  // Raised after the state is cleared, so that a listener already finds the unit free of its
  // pushable.
  _stoppedPushing.Invoke();
  ToggleFootPrint(false);
  Rigidbody().SetVelocity({});
  AnimController().Idle();
  // `StopForcing` leaves the clip at the pace of the last stride; idling needs the normal one.
  AnimController().SetSpeed(1);
}

void PusherBehaviour::MoveTo(Vec3 direction) {
  AnimController().Run();
  LookAt(Position() + direction);
  ForceTo(direction);
}

void PusherBehaviour::ForceTo(Vec3 direction) {
  // Only the first force clears the old velocity. A later one bends the movement without a halt.
  if (std::exchange(_isForced, true)) Rigidbody().SetVelocity({});
  ToggleFootPrint(true);
  Rigidbody().SetSteadyAcceleration(direction * kPushAcceleration);
  _figureAnimator = AnimController().Animator();
  // A body moving at 1.5 units a second plays the clip at speed 3.
  _figureAnimator->FollowSpeedOf(Rigidbody(), kStridesPerSpeed);
}

void PusherBehaviour::StopForcing() {
  if (!std::exchange(_isForced, false)) return;
  Rigidbody().SetSteadyAcceleration({});
  if (engine::MeshAnimator* animator = _figureAnimator.Get()) animator->HoldSpeed();
}

void PusherBehaviour::OnCityWallCollided(CityWall& cityWall) {
  if (!MayJoinOthers() || !_isIdlePusher) return;
  if (cityWall.OwnerId() == OwnerId() && cityWall.IsMoving()) cityWall.AddPusher(*this, Position());
}

void PusherBehaviour::OnPusherCollided(PusherBehaviour& pusher) {
  if (!MayJoinOthers() || pusher.OwnerId() != kPlayerId) return;
  // A fellow without a pushable, such as one at a castle, gives nothing to join.
  if (const Ref<IPushable> pushable = pusher.CurrentPushable()) pushable->AddPusher(*this, Position());
}

}  // namespace battle
