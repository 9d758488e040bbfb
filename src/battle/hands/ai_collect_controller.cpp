/*
 * Flies an opponent's hand from place to place and picks up or drops units on arrival. Each flight
 * goes through Fly, which calls off the one before by renewing the scope that owns it, so at most
 * one destination is pending. What happens on arrival is passed along as an action, and
 * CollectNext chains its visits by starting the next flight from the last one's action. The state
 * is set to Idle before that action runs, so the action may set another.
 */
#include "battle/hands/ai_collect_controller.h"

#include <utility>

#include "battle/ai/ai_controller.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/animation/mesh_animator.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

// How far inward of a wall its pushers are dropped.
constexpr float kCityWallOffset = 1.5f;
// Negative, so the drop point lies on the outward side: for a wall at x = 10 that faces +x, a city
// wall gives 8.5 and a castle side 10.8.
constexpr float kCastleWallOffset = -0.8f;

}  // namespace

void AiCollectController::Initialize(ActorController& actor) {
  UnitCollectController::Initialize(actor);
  // A cast to a reference throws when the side is of another type, so a wrong set-up fails here
  // and not at the first flight.
  _aiController = dynamic_cast<AiController&>(actor);
}

void AiCollectController::Dispose() {
  UnitCollectController::Dispose();
  StopMoving();
}

void AiCollectController::RegisterEvents() { Bundle().UnitLost().Add(this, &AiCollectController::OnUnitLost); }

void AiCollectController::UnregisterEvents() { Bundle().UnitLost().RemoveAll(this); }

void AiCollectController::OnTaken() { _glove->Play("Grab"); }

// The glove stays closed while at least one unit is left in the bundle.
void AiCollectController::OnUnitLost() {
  if (IsEmpty()) _glove->Play("Open");
}

Vec3 AiCollectController::GetCollectPosition(Vec3 target) const {
  return {target.x, CollectorsHolder()->Position().y, target.z};
}

Vec3 AiCollectController::GetWallDropPoint(const WallBehaviour& wall) {
  return NoteBundleFor(wall, Ref(wall).As<const CastleWall>() ? kCastleWallOffset : kCityWallOffset);
}

Vec3 AiCollectController::NoteBundleFor(const WallBehaviour& wall, float inward) {
  // Copied, because the bundle empties as units are let go and the note has to outlast the drop.
  _lastCollectedUnits.assign(CollectedUnits().begin(), CollectedUnits().end());
  const Vec3 offset = -V3(wall.CardinalDirection()) * inward;
  Vec3 point = wall.Object().Position() + offset;
  // A wall's origin stays behind when a fight drives the wall beside it far back.
  if (const auto cityWall = Ref(wall).As<const CityWall>(); cityWall && !IsInTerritory(point)) {
    point = cityWall->Center() + offset;
  }
  return GetCollectPosition(point);
}

void AiCollectController::MoveTo(Vec3 destination, Action onReached, Ref<UnitBehaviour> target, float speedMultiplier) {
  // Speed based makes the pace a distance per second: at speed 6 and multiplier 0.5, a way of 12
  // takes 4 seconds.
  Fly(destination, _aiController->CollectorSpeed() * speedMultiplier, std::move(onReached)).SetSpeedBased();
  // Set after Fly, whose StopMoving clears the target.
  _target = target;
  // The pool may give the body a new life somewhere else before the hand is there.
  if (target) target->Died().Add(_order, [this] { _target = {}; });
}

Tween AiCollectController::Fly(Vec3 destination, float pace, Action onReached) {
  StopMoving();
  _state = AiCollectorState::Moving;
  _flight = tween::Move(_order, CollectorsHolder(), destination, pace).SetEase(Ease::Linear);
  return _flight.OnComplete([this, reached = std::move(onReached)] {
    // The unit may have walked on during the flight, so the hand jumps to it before the action
    // tries to pick it up.
    if (_target) SetCollectorPosition(_target->Position());
    _state = AiCollectorState::Idle;
    reached();
  });
}

void AiCollectController::StopMoving() {
  // Drops the flight and the death watch together, so neither can act on a later order.
  _order.Renew();
  _target = {};
  // Collecting and Dropping are left as they are, since they do not depend on a flight.
  if (_state == AiCollectorState::Moving) _state = AiCollectorState::Idle;
}

void AiCollectController::Collect(const Action& onCollected) {
  _state = AiCollectorState::Collecting;
  TryCollect();
  onCollected();
  _state = AiCollectorState::Idle;
}

void AiCollectController::Fetch(UnitBehaviour& unit) {
  // Cleared at the start, so a flight that is called off counts as having taken nothing.
  _hasCollectedOnArrival = false;
  MoveTo(GetCollectPosition(unit.Position()), {this, [this] { _hasCollectedOnArrival = TryCollect(); }}, unit);
}

void AiCollectController::CollectUnitByNum(int targetCollectCount, const Action& onComplete) {
  const auto units = _aiController->UnassignedUnits();
  _unCollectedUnits.assign(units.begin(), units.end());
  CollectNext(targetCollectCount, onComplete);
}

void AiCollectController::CollectNext(int targetCollectCount, const Action& onComplete) {
  // Repeated before each flight, because units can vanish on the way and a pick-up can change what
  // the bundle accepts.
  std::erase_if(_unCollectedUnits,
                [this](const Ref<UnitBehaviour>& unit) { return !unit || !Bundle().Accepts(*unit); });
  if (std::ssize(CollectedUnits()) >= targetCollectCount || _unCollectedUnits.empty()) return onComplete();
  const Vec3 place = GetCollectPosition(_unCollectedUnits.front()->Position());
  // Struck off before the flight, so a unit that could not be taken is not visited twice and the
  // chain comes to an end.
  _unCollectedUnits.erase(_unCollectedUnits.begin());
  Fly(place, _aiController->CollectorSpeed(), {this, [this, targetCollectCount, onComplete] {
                                                 TryCollect();
                                                 CollectNext(targetCollectCount, onComplete);
                                               }});
}

bool AiCollectController::Drop(Action onComplete) {
  UpdateNearestPushable();
  const bool hasStarted = DropUnits({this, [this, done = std::move(onComplete)] {
                                       // A new flight may have begun while the units were being
                                       // released, and its Moving state must stand.
                                       if (!_flight.IsActive()) _state = AiCollectorState::Idle;
                                       done();
                                     }});
  if (hasStarted) _glove->Play("Open");
  return hasStarted;
}

void AiCollectController::MoveUnitsToWall(const WallBehaviour& wall) {
  constexpr float kSeconds = 1;
  Fly(NoteBundleFor(wall, kCityWallOffset), kSeconds, {this, [this] {
                                                         if (Drop()) _state = AiCollectorState::Dropping;
                                                       }});
}

}  // namespace battle
