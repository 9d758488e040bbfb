#include "battle/hands/unit_collect_controller.h"

#include <algorithm>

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
  _dropRoutine.Stop();
  for (const Ref<UnitBehaviour>& unit : std::exchange(_leaving, {})) {
    if (unit) LetGo(*unit, _leavingFor);
  }
  _dropState = DropState::None;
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

Vec3 UnitCollectController::LandingPoint(Vec3 dropPoint) const {
  const Ref<IPushable> pushable = _nearestPushable ? _nearestPushable : _actor->GetNearestPushable(dropPoint);
  const auto wall = pushable.As<CityWall>();
  return wall ? dropPoint - wall->PushDirection() : dropPoint;
}

bool UnitCollectController::TryCollect(UnitBehaviour& unit) {
  if (!_isEnabled) return false;
  if (HasMaxCollectCount() && std::ssize(CollectedUnits()) >= game_data::GameConfig::MaxCollectedUnitCount()) {
    return false;
  }
  if (!_activeCollector->TryCollect(unit)) return false;
  unit.Collect();
  Audio::Play(_fields.pickUpSound);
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
  if (!CanDrop()) return false;
  const Vec3 scatter = Random().InsideUnitSphere() * Vec3(kDropScatter, 0, kDropScatter);
  return DropUnits(DropPoint() + scatter, std::move(onComplete));
}

bool UnitCollectController::DropUnits(Vec3 dropPoint, Action onComplete) {
  if (!CanDrop()) return false;
  _isDropping = true;
  tween::Delay(this, kDroppingSeconds, [this] { _isDropping = false; });
  if (IsSentBack(dropPoint)) return SendHome(std::move(onComplete));
  ReleaseBundle(dropPoint, DropState::Releasing, std::move(onComplete));
  return true;
}

bool UnitCollectController::CanDrop() const {
  return _isEnabled && !IsEmpty() && _dropState == DropState::None && !_actor->IsDefeated();
}

bool UnitCollectController::IsSentBack(Vec3 dropPoint) const {
  const bool isOnCastle = glm::distance(dropPoint, _actor->Castle()->Object().Position()) < CastleBehaviour::kRadius;
  // Where they come down counts: a drop on the wall itself goes to that wall.
  return (isOnCastle && _actor->IsPlayer()) || !IsInTerritory(LandingPoint(dropPoint));
}

bool UnitCollectController::SendHome(Action onComplete) {
  const auto point = std::ranges::find_if(_fields.spawnPoints, [this](const Ref<SceneObject>& spawnPoint) {
    return IsInTerritory(spawnPoint->Position());
  });
  if (point == _fields.spawnPoints.end()) return false;
  ReleaseBundle((*point)->Position(), DropState::ReleasingHome, std::move(onComplete));
  return true;
}

void UnitCollectController::ReleaseBundle(Vec3 dropPoint, DropState state, Action onComplete) {
  _dropState = state;
  _leaving.assign(CollectedUnits().begin(), CollectedUnits().end());
  _leavingFor = dropPoint;
  _dropRoutine = StartRoutine(ReleaseRoutine(std::move(onComplete)));
}

Routine UnitCollectController::ReleaseRoutine(Action onComplete) {
  const double start = Time::Now();
  const float interval = kReleaseSeconds / static_cast<float>(_leaving.size());
  for (size_t index = 0; index < _leaving.size(); ++index) {
    if (const Ref<UnitBehaviour> unit = _leaving[index]) LetGo(*unit, _leavingFor);
    // A wait lasts a frame at least, so a large bundle keeps to its time by releasing several units in one.
    const float wait = interval * static_cast<float>(index + 1) - static_cast<float>(Time::Now() - start);
    if (wait > Time::kTolerance) co_await Seconds(wait);
  }
  _leaving.clear();
  _dropState = DropState::None;
  onComplete();
  _unitsDropped.Invoke();
  if (_actor->IsPlayer()) HapticController::Instance()->StartLightHaptic();
  Audio::Play(_fields.dropSound);
}

void UnitCollectController::Drop(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped, bool isAiDrop) {
  if (_isEnabled) LetGo(unit, dropPoint, std::move(onDropped), isAiDrop);
}

void UnitCollectController::LetGo(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped, bool isAiDrop) {
  if (!_activeCollector->TryDrop(unit, isAiDrop)) return;
  const bool isSentHome = _dropState == DropState::ReleasingHome;
  if (!_nearestPushable) UpdateNearestPushable(dropPoint);
  if (const auto wall = _nearestPushable.As<CityWall>(); wall && !isSentHome) dropPoint -= wall->PushDirection();
  unit.Drop(dropPoint, {this, [this, dropped = Ref(unit), dropPoint, isSentHome, done = std::move(onDropped)] {
                          Land(*dropped, dropPoint, isSentHome, done);
                        }});
}

void UnitCollectController::Land(UnitBehaviour& unit, Vec3 point, bool isSentHome, const Action& onDropped) {
  unit.ToggleCollision(true);
  unit.TogglePhysic(true);
  onDropped();
  if (!SessionController::IsRunning() || isSentHome || !_nearestPushable) return;
  const auto pusher = Ref(unit).As<PusherBehaviour>();
  if (pusher && pusher->IsFree()) _nearestPushable->AddPusher(*pusher, point);
}

}  // namespace battle
