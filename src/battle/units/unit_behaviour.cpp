/*
 * Carries a pooled unit through one life: set up, picked up, dropped, killed and recycled. What is
 * bound to `_life` ends when `Dispose` renews it, while falls, turns and the corpse's wait are
 * bound to the unit itself. A routine feels for walls, castles and fellows, passes contacts to the
 * hooks of derived classes, and crushes a unit caught between castle and wall. Damage, old age,
 * crushing and lost ground all end in `HandleDeath`, which acts once in a life.
 */
#include "battle/units/unit_behaviour.h"

#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "battle/units/unit_anims_controller.h"
#include "battle/units/unit_color_changer.h"
#include "battle/units/unit_looks.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "foundation/routines/coroutine_controller.h"

namespace battle {
namespace {

using game_data::UnitStatType;

/// The damage that ends a lifetime. A unit with more health than this outlives it.
constexpr float kOldAge = 9999;
constexpr Color kCorpseGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kGreySeconds = 1;
/// Real time.
constexpr float kCorpseSeconds = 2;
constexpr float kFallSeconds = 0.2f;
constexpr float kTurnSeconds = 0.2f;

// The sphere with which a unit feels for walls, castles and fellows.
constexpr float kCheckInterval = 0.2f;
constexpr float kFeelHeight = 1.67f;
constexpr float kFeelMargin = 0.3f;
constexpr size_t kMostContacts = 8;

struct ContactLayers {
  LayerMask castle = LayerMask::Of({"CastleLayer"});
  LayerMask wall = LayerMask::Of({"CityWall"});
  LayerMask unit = LayerMask::Of({"UnitLayer"});
};

}  // namespace

// A pool makes its copies as the level loads: their lives' stats then find their room made.
UnitBehaviour::UnitBehaviour(Fields fields) : _fields(std::move(fields)) {
  if (_fields.stats) _statValues.Reserve(static_cast<int>(_fields.stats->stats.size()));
}

void UnitBehaviour::Awake() {
  _collider = Object().Get<CapsuleCollider>();
  _rigidbody = Object().Get<engine::Rigidbody>();
  // Inactive children count too, as the model may be switched off at this time.
  _animController = Object().GetInChildren<UnitAnimsController>(Inactive::Include);
  _colorChanger = Object().GetInChildren<UnitColorChanger>(Inactive::Include);
}

void UnitBehaviour::Initialize(float powerBonus) {
  // Further calls do nothing until `Dispose` has ended the life.
  if (_isInitialized) return;
  game_data::StatHelper::GetStats(OwnerId(), *Stats(), _statValues);
  // Virtual, so derived classes read their own stats here. It must precede the delay below, which
  // uses `_lifeTime`.
  InitializeStats(_statValues, powerBonus);
  AnimController().AnimationEventReceived().Add(_life, [this](const std::string& name) { OnAnimationMessage(name); });
  // Old age goes through `TakeDamage`, so it looks and sounds like any other death that is not
  // instant.
  _lifetimeTween = tween::Delay(_life, _lifeTime, [this] { TakeDamage(kOldAge); });
  _hasDied = false;
  _collected = false;
  _isInitialized = true;
  ResetBody();
  _checkWallRoutine = StartRoutine(CheckWallRoutine());
}

void UnitBehaviour::InitializeStats(const game_data::UnitStatValues& stats, float /*powerBonus*/) {
  _lifeTime = stats[UnitStatType::LifeTime];
  _health = stats[UnitStatType::Health];
  _movementSpeed = stats[UnitStatType::MovementSpeed];
}

// Undoes what the last life left behind, such as the collider of the corpse. The triggers are
// reset before `Idle`, or a clip of the same name as the last one would not play.
void UnitBehaviour::ResetBody() {
  Object().SetLocalScale(Vec3(1));
  ToggleModel(true);
  AnimController().SetSpeed(1);
  AnimController().ResetTriggers();
  AnimController().Idle();
  ToggleCollider(true);
  ToggleCollision(true);
  TogglePhysic(true);
  ToggleFootPrint(false);
  _fields.deathCollider->SetComponentEnabled(false);
}

void UnitBehaviour::Dispose() {
  _isInitialized = false;
  // Drops the listener for animation events, the lifetime and a walk in progress. `Initialize`
  // adds the first two anew, so a reused unit never hears an event twice.
  _life.Renew();
  _checkWallRoutine.Stop();
}

Vec3 UnitBehaviour::Position() const { return Object().Position(); }

void UnitBehaviour::TakeDamage(float damage) {
  _health -= damage;
  // Exactly 0 is dead. Further blows to a corpse still lower the health, but have no other effect.
  if (_health <= 0) HandleDeath(false);
}

void UnitBehaviour::HandleDeath(bool instant) {
  if (_hasDied) return;
  // Set before anything else, so that a listener or a hook that hurts the unit again cannot start
  // a second death.
  _hasDied = true;
  // The opponents' dead are many, and far off.
  constexpr float kOpponentsVolume = 0.5f;
  if (!instant) Audio::Play(_fields.fallSound, OwnerId() == kPlayerId ? 1 : kOpponentsVolume);
  _fields.deathCollider->SetComponentEnabled(true);
  AnimController().Die();
  // Raised before `Dispose`, while the life and the current target or push of a derived class may
  // still be looked at.
  _died.Invoke(*this);
  _greyTween = ColorChanger().DoChangeBodyColor(kCorpseGrey, kGreySeconds).SetEase(Ease::Linear);
  Dispose();
  // Bound to the unit rather than to `_life`, so that another `Dispose` does not leave the corpse
  // lying. An instant death waits for no time at all.
  tween::Delay(this, instant ? 0 : kCorpseSeconds, [this] { ReturnToPool(); });
  SessionController::GetActorById(OwnerId())->RemoveUnit(*this);
  ToggleFootPrint(false);
}

void UnitBehaviour::ReturnToPool() {
  // The grey must not go on spreading over a unit that the pool has already handed out again.
  _greyTween.Kill();
  tween::Kill(Object());
  // Listeners belong to the life that is over. Left in place, they would hear of the next one too.
  for (Event<UnitBehaviour&>* event : {&_onCollected, &_onDropped, &_died}) event->Clear();
  foundation::TalObjectPoolManager::Recycle(*this);
}

void UnitBehaviour::ToggleLifetime(bool toggle) {
  // True ends ageing for the rest of this life; false changes nothing.
  if (toggle) _lifetimeTween.Kill();
}

Routine UnitBehaviour::CheckWallRoutine() {
  for (;;) {
    const bool isSqueezed = IsOnGround() && FeelAround();
    co_await Seconds(kCheckInterval);
    // The unit has to be squeezed before the wait and on the ground after it. One that is picked
    // up within those 0.2 seconds, and still held at their end, is spared.
    if (isSqueezed && IsOnGround()) break;
  }
  // This stops the very routine that it is called from, by way of `Dispose`, so it comes last.
  HandleDeath(true);
}

bool UnitBehaviour::FeelAround() {
  const ContactLayers& layers = ClassState<ContactLayers>();
  // Fellows only matter to a unit that may join them. Castles and walls, which have no rigid body, come before any
  // fellow in the list, so that leaving fellows out changes nothing else.
  const bool mayJoin = MayJoinOthers();
  const Vec3 center = Position() + kUp * kFeelHeight;
  const float radius = Collider().Radius() + kFeelMargin;
  // Only a castle and a wall together crush: one that may join nobody looks for walls only when a castle is near.
  std::array<Ref<engine::Collider>, kMostContacts> found;
  // Room for one result is enough to learn whether there is a castle at all.
  if (!mayJoin && Physics::OverlapSphere(center, radius, std::span(found).first(1), layers.castle) == 0) return false;
  // At most eight contacts are returned; what lies beyond them is not seen in this pass.
  const size_t count = Physics::OverlapSphere(center, radius, found,
                                              layers.castle | layers.wall | (mayJoin ? layers.unit : LayerMask{}));
  // One contact cannot be both castle and wall, and a single one is not passed on for joining
  // either.
  if (count < 2) return false;

  bool hitCastle = false;
  bool hitWall = false;
  bool hitUnit = false;
  for (const Ref<engine::Collider>& collider : std::span(found).first(count)) {
    const SceneObject& object = collider->Object();
    if (layers.castle.Contains(object.Layer())) hitCastle = true;
    // The order of the tests matters: `hitWall` is set even for a unit that may not join, and only
    // the first wall reaches the hook.
    if (layers.wall.Contains(object.Layer()) && !std::exchange(hitWall, true) && mayJoin) {
      if (const auto wall = object.Get<CityWall>()) OnCityWallCollided(*wall);
    }
    if (layers.unit.Contains(object.Layer()) && !std::exchange(hitUnit, true)) {
      // `mayJoin` dates from before the loop, and the wall above may have taken the unit on since.
      // The pusher's hook therefore asks again.
      if (const auto pusher = object.Get<PusherBehaviour>()) OnPusherCollided(*pusher);
    }
  }
  return hitCastle && hitWall;
}

void UnitBehaviour::OnTriggerExit(engine::Collider& other) {
  const auto wall = other.Object().Get<CityWall>();
  if (!wall || wall->OwnerId() != OwnerId() || !IsOnGround()) return;
  // Leaving the trigger of one wall piece is not enough to die; the unit must also stand outside
  // its side's territory.
  if (!SessionController::GetActorById(OwnerId())->WallController()->Contains(Position())) HandleDeath(false);
}

void UnitBehaviour::Collect() {
  ToggleFootPrint(false);
  ToggleCollider(false);
  // Time in the hand does not count: `Drop` resumes the lifetime where it stopped.
  _lifetimeTween.Pause();
  // Set before the hook and the listeners run, so that they find the unit carried.
  _collected = true;
  OnCollect();
  _onCollected.Invoke(*this);
}

void UnitBehaviour::OnCollect() {
  // Bound to `_life`, so that a death before the next fixed update cancels it and the death clip
  // is not replaced.
  foundation::CoroutineController::DoAfterFixedUpdate({_life, [this] { AnimController().Idle(); }});
}

void UnitBehaviour::Drop(Vec3 dropPoint, Action onDropped) {
  // Ends whatever still moves or turns the object, which would otherwise compete with the fall.
  tween::Kill(Object());
  ToggleCollider(true);
  _lifetimeTween.Resume();
  _collected = false;
  _onDropped.Invoke(*this);
  _fallTween = tween::Move(this, Object(), dropPoint, kFallSeconds).OnComplete([this, landed = std::move(onDropped)] {
    // It may die during the 0.2 seconds of the fall. Then it neither resumes its work nor reports
    // a landing.
    if (_hasDied) return;
    OnFallen();
    landed();
  });
}

void UnitBehaviour::OnFallen() {
  Object().SetRotation(AngleAxis(UnitLooks().Range(0.0f, 360.0f), kUp));
  // Whatever clip is asked for next plays from here, even the one that is on already.
  AnimController().ResetTriggers();
}

void UnitBehaviour::MoveTo(Vec3 destination, Action onReached, bool isLocal, float speedMultiplier) {
  ToggleFootPrint(true);
  AnimController().Run();
  // Must come before `LookAt`, whose turn is a tween on the same object and would be killed as
  // well.
  tween::Kill(Object());
  const Ref<SceneObject> parent = Object().Parent();
  // `LookAt` works in world space, so a local destination is converted first.
  LookAt(isLocal && parent ? parent->World().TransformPoint(destination) : destination);
  const auto move = isLocal ? tween::LocalMove : tween::Move;
  // Speed-based, so the last argument is units a second: 12 units at a speed of 3 and a multiplier
  // of 2 take 2 seconds.
  _walkTween = move(_life, Object(), destination, _movementSpeed * speedMultiplier)
                   .SetSpeedBased()
                   .SetEase(Ease::Linear)
                   .OnComplete(std::move(onReached));
}

void UnitBehaviour::LookAt(Vec3 target) {
  // Height is left out, so the unit stays upright. A target straight above or below gives no
  // direction, and the unit keeps its facing.
  const Vec3 way = Normalized((target - Position()) * Vec3(1, 0, 1));
  if (way != Vec3(0)) tween::Rotate(this, Object(), LookRotation(way), kTurnSeconds);
}

void UnitBehaviour::TogglePhysic(bool toggle) {
  Rigidbody().SetKinematic(!toggle);
  // Cleared in both directions, so that no old movement survives the switch.
  Rigidbody().SetVelocity({});
}

void UnitBehaviour::ToggleModel(bool toggle) const { _fields.model->SetActive(toggle); }

void UnitBehaviour::ToggleFootPrint(bool toggle) const {
  // The footprint is optional, unlike the model.
  if (_fields.footPrint) _fields.footPrint->SetActive(toggle);
}

void UnitBehaviour::ChangeColor(Color color) const { ColorChanger().ChangeBodyColor(color); }

UnitAnimsController& UnitBehaviour::AnimController() const { return *_animController; }

UnitColorChanger& UnitBehaviour::ColorChanger() const { return *_colorChanger; }

}  // namespace battle
