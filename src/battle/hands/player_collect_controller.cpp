#include "battle/hands/player_collect_controller.h"

#include <array>

#include "battle/feedback/haptic_controller.h"
#include "battle/hands/collector_counter.h"
#include "battle/hands/drop_indicator.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "foundation/input/input_controller.h"

namespace battle {
namespace {

using foundation::InputController;

constexpr float kIndicatorLift = 0.1f;
/// A finger aims at a figure's chest, not at the ground behind it.
constexpr float kAimHeight = 1.2f;
constexpr size_t kMostInReach = 64;

/// Where the ray that ends at that ground point passes the height of a chest.
Vec3 AimOf(const Ray& ray, Vec3 groundPoint) {
  return ray.direction.y < 0 ? groundPoint + ray.direction * (kAimHeight / ray.direction.y) : groundPoint;
}

/// Seen from above.
float DistanceToStroke(Vec3 point, Vec3 from, Vec3 to) {
  const Vec2 stroke(to.x - from.x, to.z - from.z);
  const Vec2 offset(point.x - from.x, point.z - from.z);
  const float share = InverseLerp(0, glm::dot(stroke, stroke), glm::dot(offset, stroke));
  return glm::distance(offset, stroke * share);
}

}  // namespace

PlayerCollectController::PlayerCollectController(Fields fields)
    : UnitCollectController(std::move(fields.hand)),
      _interactionLayer(fields.interactionLayer),
      _fingerOffset(fields.fingerOffset),
      _reach(fields.reach) {}

void PlayerCollectController::Initialize(ActorController& actor) {
  UnitCollectController::Initialize(actor);
  _mainCamera = Camera::Main();
  _dropIndicator = Object().GetInChildren<DropIndicator>();
  _counter = Object().GetInChildren<CollectorCounter>();
  ShowLoad(false);
}

void PlayerCollectController::RegisterEvents() {
  InputController::PointerDown().Add(this, &PlayerCollectController::OnPointerDown);
  InputController::PointerUp().Add(this, &PlayerCollectController::OnPointerUp);
  Bundle().UnitLost().Add(this, &PlayerCollectController::OnUnitLost);
}

void PlayerCollectController::UnregisterEvents() {
  InputController::PointerDown().RemoveAll(this);
  InputController::PointerUp().RemoveAll(this);
  Bundle().UnitLost().RemoveAll(this);
}

void PlayerCollectController::Disable() {
  if (!IsEnabled()) return;
  DropUnits();
  UnitCollectController::Disable();
  _lastAim.reset();
  DisableIndicators();
  ShowLoad(false);
}

void PlayerCollectController::OnPointerDown() {
  if (!IsEnabled()) return;
  _pointerDown = true;
  if (!IsEmpty()) ShowLoad(true);
}

void PlayerCollectController::OnPointerUp() {
  _pointerDown = false;
  _lastAim.reset();
  if (!IsEnabled()) return;
  DisableIndicators();
  if (!IsDropping()) DropUnits();
  ShowLoad(false);
}

void PlayerCollectController::OnUnitLost() {
  _counter->ChangeCount(static_cast<int>(CollectedUnits().size()));
  if (IsEmpty()) ShowLoad(false);
}

void PlayerCollectController::Tick() {
  if (!IsEnabled()) return;
  if (_pointerDown && !IsDropping()) TryCollect();
  _dropIndicator->Object().SetPosition(DropPoint() + kUp * kIndicatorLift);
}

bool PlayerCollectController::TryCollect() {
  const Ray ray = _mainCamera->ScreenPointToRay(Input::PointerPosition());
  const auto hit = Physics::Raycast(ray, kRayLength, _interactionLayer);
  if (!hit) return false;
  SetCollectorPosition(hit->point);
  UpdateNearestPushable();
  UpdateIndicators();

  const Vec3 aim = AimOf(ray, hit->point);
  const Vec3 lastAim = std::exchange(_lastAim, aim).value_or(aim);
  if (!UnitCollectController::TryCollect() && !TryCollectInReach(lastAim, aim)) return false;
  _counter->ChangeCount(static_cast<int>(CollectedUnits().size()));
  ShowLoad(true);
  HapticController::Instance()->StartLightHaptic();
  return true;
}

bool PlayerCollectController::TryCollectInReach(Vec3 from, Vec3 to) {
  std::array<Ref<Collider>, kMostInReach> found;
  const size_t count =
      Physics::OverlapSphere((from + to) / 2.0f, glm::distance(from, to) / 2 + _reach, found, UnitLayer());
  Ref<UnitBehaviour> nearest;
  float nearestDistance = _reach;
  for (const Ref<Collider>& collider : std::span(found).first(count)) {
    const auto unit = collider->Object().Get<UnitBehaviour>();
    if (!unit || !Bundle().Accepts(*unit)) continue;
    const float distance = DistanceToStroke(unit->Position(), from, to) - unit->Collider().Radius();
    if (distance >= nearestDistance) continue;
    nearest = unit;
    nearestDistance = distance;
  }
  return nearest && TryCollect(*nearest);
}

Vec3 PlayerCollectController::GetFingerOffset() const {
  return _mainCamera->Object().Forward() * Vec3(_fingerOffset, 0, _fingerOffset);
}

void PlayerCollectController::UpdateIndicators(Vec3 position) {
  const bool isInside = IsInTerritory(position);
  _dropIndicator->ChangeIndicator(isInside ? DropIndicatorType::Green : DropIndicatorType::Red);
  Highlight(isInside && WouldPush() ? NearestPushable() : nullptr, position);
}

bool PlayerCollectController::WouldPush() const {
  if (IsEmpty() || CurrentType() == game_data::UnitTypes::Archer) return false;
  const auto wall = NearestPushable().As<CityWall>();
  return !wall || !wall->IsMaxPos();
}

void PlayerCollectController::Highlight(Ref<IPushable> pushable, Vec3 position) {
  for (const Ref<CityWall>& wall : Actor()->WallController()->Walls()) {
    wall->ToggleIndicator(pushable == Ref<IPushable>(wall));
  }
  const Ref<CastleBehaviour> castle = Actor()->Castle();
  const Ref<CastleWall> lit = pushable == Ref<IPushable>(castle) ? castle->GetNearWall(position) : nullptr;
  for (const Ref<CastleWall>& side : castle->Walls()) side->ToggleIndicator(side == lit);
}

void PlayerCollectController::ShowLoad(bool show) {
  if (show) {
    _dropIndicator->Enable();
    _counter->Enable();
  } else {
    _dropIndicator->Disable();
    _counter->Disable();
  }
}

}  // namespace battle
