#include "battle/hands/player_collect_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "battle/feedback/haptic_controller.h"
#include "battle/hands/collector_counter.h"
#include "battle/hands/drop_indicator.h"
#include "battle/hands/refusal_marks.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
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
      _fingerWidth(fields.fingerWidth) {}

void PlayerCollectController::Initialize(ActorController& actor) {
  UnitCollectController::Initialize(actor);
  _mainCamera = Camera::Main();
  _dropIndicator = Object().GetInChildren<DropIndicator>();
  _counter = Object().GetInChildren<CollectorCounter>();
  _refusals = Object().GetInChildren<RefusalMarks>();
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
  _lastFinger.reset();
  _passedOver.clear();
  DisableIndicators();
  ShowLoad(false);
}

void PlayerCollectController::OnSentHome(Vec3 dropPoint) { _refusals->FlashDrop(dropPoint); }

void PlayerCollectController::OnPointerDown() {
  if (!IsEnabled()) return;
  _pointerDown = true;
  if (!IsEmpty()) ShowLoad(true);
}

void PlayerCollectController::OnPointerUp() {
  _pointerDown = false;
  _lastFinger.reset();
  _passedOver.clear();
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
  if (_pointerDown && !IsDropping()) {
    TryCollect();
  } else {
    _dropIndicator->Object().SetPosition(DropPoint() + kUp * kIndicatorLift);
  }
}

bool PlayerCollectController::TryCollect() {
  const Vec2 finger = Input::PointerPosition();
  const auto hit = Physics::Raycast(_mainCamera->ScreenPointToRay(finger), kRayLength, _interactionLayer);
  if (!hit) return false;
  SetCollectorPosition(hit->point);
  UpdateNearestPushable();
  UpdateIndicators();

  const Vec2 lastFinger = std::exchange(_lastFinger, finger).value_or(finger);
  if (!UnitCollectController::TryCollect() && !TakePassedOver({lastFinger, finger})) return false;
  CountLoad();
  HapticController::Instance()->StartLightHaptic();
  return true;
}

bool PlayerCollectController::TakePassedOver(ScreenStroke stroke) {
  const float reach = FingerReach();
  if (const auto surroundings = SurroundingsOf(*_mainCamera, stroke, reach)) {
    std::array<Ref<Collider>, kMostInReach> found;
    const size_t count = Physics::OverlapSphere(surroundings->center, surroundings->radius, found, UnitLayer());
    std::array<std::pair<StrokeGap, Ref<UnitBehaviour>>, kMostInReach> passed;
    size_t passedCount = 0;
    std::optional<std::pair<float, Ref<UnitBehaviour>>> refused;
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
      const auto unit = collider->Object().Get<UnitBehaviour>();
      if (!unit || unit->OwnerId() != OwnerId() || !unit->IsAlive() || unit->Collected()) continue;
      const StrokeGap gap = GapOnScreen(*unit, *_mainCamera, stroke);
      if (gap.pixels >= reach) continue;
      if (!Bundle().Accepts(*unit)) {
        if (!refused || gap.pixels < refused->first) refused.emplace(gap.pixels, unit);
      } else if (std::ranges::find(_passedOver, unit) == _passedOver.end()) {
        passed[passedCount++] = {gap, unit};
      }
    }
    const auto byWay = [](const auto& a, const auto& b) {
      return a.first.along != b.first.along ? a.first.along < b.first.along : a.first.pixels < b.first.pixels;
    };
    std::ranges::sort(std::span(passed).first(passedCount), byWay);
    for (const auto& [gap, unit] : std::span(passed).first(passedCount)) _passedOver.push_back(unit);
    if (refused) _refusals->MarkUnit(*refused->second);
  }
  while (!_passedOver.empty()) {
    const Ref<UnitBehaviour> next = _passedOver.front();
    _passedOver.erase(_passedOver.begin());
    if (next && TryCollect(*next)) return true;
  }
  return false;
}

float PlayerCollectController::FingerReach() const {
  return _fingerWidth * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

Vec3 PlayerCollectController::GetFingerOffset() const {
  return _mainCamera->Object().Forward() * Vec3(_fingerOffset, 0, _fingerOffset);
}

void PlayerCollectController::UpdateIndicators(Vec3 position) {
  const std::optional<DropPlan> plan = PlanDrop(position);
  const bool isRefused = !plan || plan->isSentHome;
  const Vec3 aim = isRefused ? position : plan->aim;
  _dropIndicator->ChangeIndicator(isRefused ? DropIndicatorType::Red : DropIndicatorType::Green);
  _counter->ShowRefused(isRefused);
  _dropIndicator->Object().SetPosition(aim + kUp * kIndicatorLift);
  Highlight(!isRefused && WouldPush(*plan) ? plan->target : nullptr, aim);
}

bool PlayerCollectController::WouldPush(const DropPlan& plan) const {
  if (IsEmpty() || CurrentType() == game_data::UnitTypes::Archer || !plan.target) return false;
  const auto wall = plan.target.As<CityWall>();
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

void PlayerCollectController::CountLoad() {
  _counter->ChangeCount(static_cast<int>(CollectedUnits().size()));
  _counter->ShowKind(CurrentType());
  ShowLoad(true);
}

void PlayerCollectController::ShowLoad(bool show) {
  if (show) {
    _dropIndicator->Enable();
    _counter->Enable();
  } else {
    _dropIndicator->Disable();
    _counter->Disable();
    _refusals->HideUnitSign();
  }
}

}  // namespace battle
