#include "battle/hands/player_collect_controller.h"

#include <array>
#include <optional>

#include "battle/feedback/haptic_controller.h"
#include "battle/hands/collector_counter.h"
#include "battle/hands/drop_indicator.h"
#include "battle/hands/figure_reach.h"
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
constexpr size_t kMostInReach = 64;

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

  const Vec3 lastAim = std::exchange(_lastAim, hit->point).value_or(hit->point);
  if (!UnitCollectController::TryCollect() && !TryCollectInReach(lastAim, hit->point, ray.direction)) return false;
  _counter->ChangeCount(static_cast<int>(CollectedUnits().size()));
  ShowLoad(true);
  HapticController::Instance()->StartLightHaptic();
  return true;
}

bool PlayerCollectController::TryCollectInReach(Vec3 from, Vec3 to, Vec3 sight) {
  if (sight.y >= 0) return false;
  const Vec3 lean = LeanOf(sight);
  // The finger may have pointed at a wall's face rather than at the ground.
  from = GroundBehind(from, lean);
  to = GroundBehind(to, lean);
  const StrokeSurroundings surroundings = SurroundingsOf(from, to, lean, _reach);
  std::array<Ref<Collider>, kMostInReach> found;
  const size_t count = Physics::OverlapSphere(surroundings.center, surroundings.radius, found, UnitLayer());

  Ref<UnitBehaviour> nearest;
  float nearestGap = _reach;
  for (const Ref<Collider>& collider : std::span(found).first(count)) {
    const auto unit = collider->Object().Get<UnitBehaviour>();
    if (!unit || !Bundle().Accepts(*unit)) continue;
    if (const float gap = GapToFigure(*unit, lean, from, to); gap < nearestGap) {
      nearest = unit;
      nearestGap = gap;
    }
  }
  return nearest && TryCollect(*nearest);
}

Vec3 PlayerCollectController::GetFingerOffset() const {
  return _mainCamera->Object().Forward() * Vec3(_fingerOffset, 0, _fingerOffset);
}

void PlayerCollectController::UpdateIndicators(Vec3 position) {
  const bool isInside = IsInTerritory(LandingPoint(position));
  _dropIndicator->ChangeIndicator(isInside ? DropIndicatorType::Green : DropIndicatorType::Red);
  Highlight(isInside && WouldPush() ? NearestPushable() : nullptr, position);
}

bool PlayerCollectController::WouldPush() const {
  if (IsEmpty() || CurrentType() == game_data::UnitTypes::Archer) return false;
  const auto wall = NearestPushable().As<CityWall>();
  return !wall || !wall->IsMaxPos();
}

void PlayerCollectController::Highlight(Ref<IPushable> pushable, Vec3 position) {
  std::optional<Vec3> push;
  for (const Ref<CityWall>& wall : Actor()->WallController()->Walls()) {
    const bool isLit = pushable == Ref<IPushable>(wall);
    wall->ToggleIndicator(isLit);
    if (isLit) push = wall->PushDirection();
  }
  const Ref<CastleBehaviour> castle = Actor()->Castle();
  const Ref<CastleWall> lit = pushable == Ref<IPushable>(castle) ? castle->GetNearWall(position) : nullptr;
  for (const Ref<CastleWall>& side : castle->Walls()) side->ToggleIndicator(side == lit);
  if (lit) push = lit->PushDirection();
  _dropIndicator->ShowPush(push);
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
