#include "battle/hands/unit_collect_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/feedback/haptic_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game_data/game_config.h"

namespace battle {
namespace {

constexpr float kDropScatter = 0.2f;
/// How far inside the wall that they push units come down.
constexpr float kBehindWall = 1;
/// How long a bundle of any size takes to leave the hand.
constexpr float kReleaseSeconds = 0.2f;

// Real time.
constexpr float kDroppingSeconds = 0.6f;

}  // namespace

void UnitCollectController::Initialize(ActorController& actor) {
  if (_isInitialized) return;
  _actor = actor;
  _movementHeight = CollectorsHolder()->Position().y;
  _activeCollector = Object().GetInChildren<UnitCollector>();
  _activeCollector->InitializeRagdollUnits(actor.Color());
  _isInitialized = true;
  Enable();
  RegisterEvents();
}

void UnitCollectController::Dispose() {
  if (!std::exchange(_isInitialized, false)) return;
  Disable();
  if (IsReleasing()) {
    _dropRoutine.Stop();
    // What the drop had yet to let go of comes down as the rest did, so that none is left in a hand that is gone.
    for (const Ref<UnitBehaviour>& unit : std::exchange(_release.units, {})) {
      if (unit && Bundle().TryDrop(*unit)) LetGo(*unit, _release.plan);
    }
  }
  UnregisterEvents();
  Object().SetActive(false);
}

std::span<const Ref<UnitBehaviour>> UnitCollectController::CollectedUnits() const {
  return _activeCollector ? _activeCollector->Units() : std::span<const Ref<UnitBehaviour>>();
}

void UnitCollectController::SetCollectorPosition(Vec3 position) {
  CollectorsHolder()->SetPosition({position.x, _movementHeight, position.z});
}

Vec3 UnitCollectController::CollectPoint() const { return CollectorsHolder()->Position() - kUp * _movementHeight; }

void UnitCollectController::UpdateNearestPushable(Vec3 position) {
  _nearestPushable = _actor->GetNearestPushable(position);
}

bool UnitCollectController::IsInTerritory(Vec3 point) const { return _actor->WallController()->Contains(point); }

std::optional<DropPlan> UnitCollectController::PlanDrop(Vec3 dropPoint) const {
  const DropPlan push = PlanPush(dropPoint);
  const bool isOnCastle = glm::distance(dropPoint, _actor->Castle()->Object().Position()) < CastleBehaviour::kRadius;
  return !(isOnCastle && _actor->IsPlayer()) && IsInTerritory(push.landing) ? push : PlanReturn(dropPoint);
}

DropPlan UnitCollectController::PlanPush(Vec3 dropPoint) const {
  DropPlan plan{.target = _nearestPushable ? _nearestPushable : _actor->GetNearestPushable(dropPoint),
                .aim = dropPoint,
                .landing = dropPoint};
  if (const auto wall = plan.target.As<CityWall>()) {
    // A wall that has come in past the point is still what the drop aims at, while it is in reach.
    const Vec3 push = wall->PushDirection();
    const float beyond = glm::dot(dropPoint - wall->Object().Position(), push);
    if (beyond > 0 && beyond < _actor->DropPointThreshold()) plan.aim -= push * beyond;
    plan.landing = plan.aim - push * kBehindWall;
  }
  return plan;
}

std::optional<DropPlan> UnitCollectController::PlanReturn(Vec3 dropPoint) const {
  const auto home = std::ranges::find_if(
      _fields.spawnPoints, [this](const Ref<SceneObject>& point) { return IsInTerritory(point->Position()); });
  if (home == _fields.spawnPoints.end()) return std::nullopt;
  return DropPlan{.aim = dropPoint, .landing = (*home)->Position(), .isSentHome = true};
}

bool UnitCollectController::TryCollect(UnitBehaviour& unit) {
  if (!_isEnabled) return false;
  if (HasMaxCollectCount() && std::ssize(CollectedUnits()) >= game_data::GameConfig::MaxCollectedUnitCount()) {
    return false;
  }
  if (!_activeCollector->TryCollect(unit)) return false;
  unit.Collect();
  // Up a semitone for every two units, to an octave: the bunch is heard to grow.
  constexpr float kUnitsToTheOctave = 24;
  const auto carried = static_cast<float>(CollectedUnits().size());
  Audio::Play(_fields.pickUpSound, 1, std::exp2(std::min(carried - 1, kUnitsToTheOctave) / kUnitsToTheOctave));
  OnTaken();
  return true;
}

bool UnitCollectController::TryCollect(const Ray& ray) {
  const auto hit = Physics::Raycast(ray, kRayLength, _fields.unitLayer);
  const Ref<UnitBehaviour> unit = hit ? hit->collider->Object().Get<UnitBehaviour>() : nullptr;
  return unit && TryCollect(*unit);
}

bool UnitCollectController::TryCollect() { return TryCollect(Ray{CollectorsHolder()->Position(), -kUp}); }

bool UnitCollectController::TryCollect(Vec3 collectPos) {
  SetCollectorPosition(collectPos);
  return TryCollect();
}

bool UnitCollectController::DropUnits(Action onComplete) {
  return StartDrop(DropPoint(), kDropScatter, std::move(onComplete));
}

bool UnitCollectController::DropUnits(Vec3 dropPoint, Action onComplete) {
  return StartDrop(dropPoint, 0, std::move(onComplete));
}

bool UnitCollectController::CanDrop() const {
  return _isEnabled && !IsEmpty() && !IsReleasing() && !_actor->IsDefeated();
}

bool UnitCollectController::StartDrop(Vec3 dropPoint, float scatter, Action onComplete) {
  if (!CanDrop()) return false;
  std::optional<DropPlan> plan = PlanDrop(dropPoint);
  if (plan && !plan->isSentHome && scatter > 0) {
    plan->landing += Random().InsideUnitSphere() * Vec3(scatter, 0, scatter);
  }
  _isDropping = true;
  tween::Delay(this, kDroppingSeconds, [this] { _isDropping = false; });
  // Sent home, with no home in the territory: the bundle stays in the hand.
  if (!plan) return false;
  if (plan->isSentHome) {
    Audio::Play(_fields.refusedSound);
    OnSentHome(dropPoint);
  }
  _release = {.plan = *plan, .units = {CollectedUnits().begin(), CollectedUnits().end()}};
  _dropRoutine = StartRoutine(ReleaseRoutine(std::move(onComplete)));
  return true;
}

Routine UnitCollectController::ReleaseRoutine(Action onComplete) {
  const double start = Time::Now();
  const float interval = kReleaseSeconds / static_cast<float>(_release.units.size());
  for (size_t index = 0; index < _release.units.size(); ++index) {
    const Ref<UnitBehaviour> unit = _release.units[index];
    if (unit && Bundle().TryDrop(*unit)) LetGo(*unit, _release.plan);
    // A wait lasts a frame at least, so a large bundle keeps to its time by releasing several units in one.
    const float wait = interval * static_cast<float>(index + 1) - static_cast<float>(Time::Now() - start);
    if (wait > Time::kTolerance) co_await Seconds(wait);
  }
  // The hand is free for another drop from here on, even one that a completion starts.
  _dropRoutine = {};
  _release.units.clear();
  onComplete();
  _unitsDropped.Invoke();
  if (_actor->IsPlayer()) HapticController::Instance()->StartLightHaptic();
  Audio::Play(_fields.dropSound);
}

void UnitCollectController::Drop(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped, bool isAiDrop) {
  if (!_isEnabled) return;
  const std::optional<DropPlan> plan = PlanDrop(dropPoint);
  if (plan && Bundle().TryDrop(unit, isAiDrop)) LetGo(unit, *plan, std::move(onDropped));
}

void UnitCollectController::LetGo(UnitBehaviour& unit, const DropPlan& plan, Action onLanded) {
  unit.Drop(plan.landing,
            {this, [this, landed = Ref(unit), plan, done = std::move(onLanded)] { Land(*landed, plan, done); }});
}

void UnitCollectController::Land(UnitBehaviour& unit, const DropPlan& plan, const Action& onLanded) {
  unit.ToggleCollision(true);
  unit.TogglePhysic(true);
  onLanded();
  if (!SessionController::IsRunning() || plan.isSentHome || !plan.target) return;
  const auto pusher = Ref(unit).As<PusherBehaviour>();
  // At the point that the mark lit, so that a castle side is the one it showed, wherever the unit fell.
  if (pusher && pusher->IsFree()) plan.target->AddPusher(*pusher, plan.aim);
}

}  // namespace battle
