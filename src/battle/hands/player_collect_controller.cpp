/*
 * Turns the finger's press into sweeping up units and its lift into a drop. While the finger is
 * down, Tick has TryCollect aim the hand first, which also refreshes the indicators, and then take
 * at most one unit. Figures that a fast stroke went over wait in a queue and are taken in later
 * frames, in the order passed. The queue and the last finger position belong to one press and are
 * cleared when it ends or the hand is disabled.
 */
#include "battle/hands/player_collect_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "battle/feedback/haptic_controller.h"
#include "battle/hands/collector_counter.h"
#include "battle/hands/drop_indicator.h"
#include "battle/hands/refusal_marks.h"
#include "battle/territory/city_wall.h"
#include "battle/territory/pushable.h"
#include "battle/territory/wall_behaviour.h"
#include "battle/units/unit_behaviour.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "foundation/input/input_controller.h"

namespace battle {
namespace {

using foundation::InputController;

constexpr float kIndicatorLift = 0.1f;
// The most colliders that one search for figures can return.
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
  // Comes last, since it uses the three parts found just above.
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
  // Dropped while the hand is still enabled, before the base class turns it off.
  DropUnits();
  UnitCollectController::Disable();
  _lastFinger.reset();
  _passedOver.clear();
  DisableIndicators();
  ShowLoad(false);
}

void PlayerCollectController::OnSentHome(Vec3 dropPoint) { _refusals->FlashDrop(dropPoint); }

void PlayerCollectController::OnPointerDown() {
  // A press that begins while the hand is off is not remembered, so enabling the hand in the
  // middle of it starts no sweep.
  if (!IsEnabled()) return;
  _pointerDown = true;
  if (!IsEmpty()) ShowLoad(true);
}

void PlayerCollectController::OnPointerUp() {
  // Cleared even when the hand is off, or a finger lifted meanwhile would still count as down once
  // it is enabled again.
  _pointerDown = false;
  _lastFinger.reset();
  _passedOver.clear();
  if (!IsEnabled()) return;
  DisableIndicators();
  // A release that is already under way is not started a second time.
  if (!IsDropping()) DropUnits();
  ShowLoad(false);
}

void PlayerCollectController::OnUnitLost() {
  CountLoad();
  if (IsEmpty()) ShowLoad(false);
}

void PlayerCollectController::OnTaken() {
  CountLoad();
  ShowLoad(true);
  HapticController::Instance()->StartLightHaptic();
}

void PlayerCollectController::Tick() {
  if (!IsEnabled()) return;
  if (_pointerDown && !IsDropping()) {
    TryCollect();
  } else {
    // With no sweep going on, Aim does not run, so the mark is kept at the drop point here.
    _dropIndicator->Object().SetPosition(DropPoint() + kUp * kIndicatorLift);
  }
}

bool PlayerCollectController::TryCollect() {
  const std::optional<ScreenStroke> stroke = Aim();
  // The order matters: Aim moves the hand, the unit under it comes first, and the queue is tried
  // only when that took nothing.
  return stroke && (UnitCollectController::TryCollect() || TakePassedOver(*stroke));
}

std::optional<ScreenStroke> PlayerCollectController::Aim() {
  const Vec2 finger = Input::PointerPosition();
  const auto hit = Physics::Raycast(_mainCamera->ScreenPointToRay(finger), kRayLength, _interactionLayer);
  // The last finger position is kept as well, so the next stroke that hits starts from the last
  // point that did.
  if (!hit) return std::nullopt;
  SetCollectorPosition(hit->point);
  UpdateNearestPushable();
  UpdateIndicators();
  // The first frame of a press has no earlier position and gives a stroke without length at the
  // finger.
  return ScreenStroke{.from = std::exchange(_lastFinger, finger).value_or(finger), .to = finger};
}

bool PlayerCollectController::TakePassedOver(ScreenStroke stroke) {
  NotePassedOver(stroke);
  while (!_passedOver.empty()) {
    const Ref<UnitBehaviour> next = _passedOver.front();
    // Taken out before the attempt, so a unit that is gone or cannot be taken does not block those
    // behind it.
    _passedOver.erase(_passedOver.begin());
    if (next && TryCollect(*next)) return true;
  }
  return false;
}

void PlayerCollectController::NotePassedOver(ScreenStroke stroke) {
  std::vector<NearFigure>& near = FindFiguresNear(stroke);
  const auto isRefused = [this](const NearFigure& figure) { return !Bundle().Accepts(*figure.unit); };
  // A lazy view over the list, so it has to be used before the list is thinned out below.
  auto refused = near | std::views::filter(isRefused);
  const auto byGap = [](const NearFigure& figure) { return figure.gap.pixels; };
  if (const auto nearest = std::ranges::min_element(refused, {}, byGap); nearest != refused.end()) {
    _refusals->MarkUnit(*nearest->unit);
  }
  // Leaves the figures that can be taken and are not queued yet, since a slow finger stays near
  // the same figure for many frames.
  std::erase_if(near, [&](const NearFigure& figure) {
    return isRefused(figure) || std::ranges::find(_passedOver, figure.unit) != _passedOver.end();
  });
  // Sorts by the way along the stroke, and at equal shares, as with a finger at rest, by the
  // smaller gap.
  std::ranges::sort(near, [](const NearFigure& a, const NearFigure& b) {
    return a.gap.along != b.gap.along ? a.gap.along < b.gap.along : a.gap.pixels < b.gap.pixels;
  });
  for (const NearFigure& figure : near) _passedOver.push_back(figure.unit);
}

std::vector<PlayerCollectController::NearFigure>& PlayerCollectController::FindFiguresNear(ScreenStroke stroke) {
  _near.clear();
  const float reach = FingerReach();
  const auto surroundings = SurroundingsOf(*_mainCamera, stroke, reach);
  if (!surroundings) return _near;
  std::array<Ref<Collider>, kMostInReach> found;
  const size_t count = Physics::OverlapSphere(surroundings->center, surroundings->radius, found, UnitLayer());
  for (const Ref<Collider>& collider : std::span(found).first(count)) {
    const auto unit = collider->Object().Get<UnitBehaviour>();
    // Passes over other sides' units, the dead, and those already held.
    if (!unit || unit->OwnerId() != OwnerId() || !unit->IsAlive() || unit->Collected()) continue;
    const StrokeGap gap = GapOnScreen(*unit, *_mainCamera, stroke);
    // The sphere is only a rough bound, so the gap in pixels decides.
    if (gap.pixels < reach) _near.push_back({.gap = gap, .unit = unit});
  }
  return _near;
}

float PlayerCollectController::FingerReach() const {
  // The shorter side makes the reach the same in portrait and landscape: a width of 0.05 on 1080
  // by 1920 is 54 pixels.
  return _fingerWidth * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

Vec3 PlayerCollectController::GetFingerOffset() const {
  // Multiplied part by part, which drops the height: a forward of (0, -0.8, 0.6) and an offset of
  // 3 give (0, 0, 1.8).
  return _mainCamera->Object().Forward() * Vec3(_fingerOffset, 0, _fingerOffset);
}

void PlayerCollectController::UpdateIndicators(Vec3 position) {
  const std::optional<DropPlan> plan = PlanDrop(position);
  const bool isRefused = !plan || plan->isSentHome;
  // A drop that would be refused has no landing place to show, so the mark stays at the position
  // asked for.
  const Vec3 aim = isRefused ? position : plan->aim;
  _dropIndicator->ChangeIndicator(isRefused ? DropIndicatorType::Red : DropIndicatorType::Green);
  _counter->ShowRefused(isRefused);
  _dropIndicator->Object().SetPosition(aim + kUp * kIndicatorLift);
  Highlight(!isRefused && WouldPush(*plan) ? plan->target : nullptr, aim);
}

bool PlayerCollectController::WouldPush(const DropPlan& plan) const {
  // An empty hand, archers, and a drop without a target push nothing.
  if (IsEmpty() || CurrentType() == game_data::UnitTypes::Archer || !plan.target) return false;
  const auto wall = plan.target.As<CityWall>();
  // A city wall at its furthest position cannot be pushed on; other targets have no such limit
  // here.
  return !wall || !wall->IsMaxPos();
}

void PlayerCollectController::Highlight(Ref<IPushable> pushable, Vec3 position) {
  const Ref<WallBehaviour> lit = pushable ? pushable->FaceAt(position) : nullptr;
  // Put out only when the face changes, so a steady aim does not switch it off and on each frame.
  // An empty pushable leaves nothing lit, which DisableIndicators relies on.
  if (_lit && _lit != lit) _lit->ToggleIndicator(false);
  _lit = lit;
  if (lit) lit->ToggleIndicator(true);
  _dropIndicator->ShowPush(lit ? std::optional(lit->PushDirection()) : std::nullopt);
}

void PlayerCollectController::CountLoad() {
  _counter->ChangeCount(static_cast<int>(CollectedUnits().size()));
  _counter->ShowKind(CurrentType());
}

void PlayerCollectController::ShowLoad(bool show) {
  if (show) {
    _dropIndicator->Enable();
    _counter->Enable();
  } else {
    _dropIndicator->Disable();
    _counter->Disable();
    // The sign belongs to the sweep and would otherwise hang over the unit after the finger has
    // lifted.
    _refusals->HideUnitSign();
  }
}

}  // namespace battle
