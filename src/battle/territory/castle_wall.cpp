/*
 * Parks units at the push points of one castle side and adds up their power. `TryAddPusher` picks
 * a point, which adopts the unit, has it walk in and starts its push on arrival; the crew gets the
 * unit at once, without waiting for that. Being picked up or dying empties the point, whereas
 * leaving the crew does not.
 */
#include "battle/territory/castle_wall.h"

#include <algorithm>
#include <utility>

#include "battle/feedback/indicator_behaviour.h"
#include "battle/units/pusher_behaviour.h"

namespace battle {

void CastleWall::PushPoint::Add(PusherBehaviour& pusher, Action onAdded) {
  if (!IsEmpty()) return;
  _pusher = pusher;
  _initialParent = pusher.Object().Parent();
  pusher.OnCollected().Add(this, &PushPoint::Empty);
  pusher.Died().Add(this, &PushPoint::Empty);
  pusher.Object().SetParent(_fields.point);

  auto push = [this, onAdded = std::move(onAdded)] {
    _pusher->Push(_fields.point->Forward(), false, {});
    onAdded();
  };
  pusher.MoveTo({}, {_arrival, std::move(push)}, true, 1);
}

void CastleWall::PushPoint::Empty() {
  // Has to come before `_pusher` is cleared, because the arrival callback dereferences it.
  CancelArrival();
  const Ref<PusherBehaviour> pusher = std::exchange(_pusher, {});
  if (!pusher) return;
  pusher->OnCollected().RemoveAll(this);
  pusher->Died().RemoveAll(this);
  // Whoever picked the unit up may have given it a new parent already, which must not be undone.
  if (pusher->Object().Parent() == _fields.point) pusher->Object().SetParent(_initialParent);
}

CastleWall::CastleWall(const Fields& fields)
    : WallBehaviour(fields.cardinalDirection), _enterPoint(fields.enterPoint), _glow(fields.glow) {
  for (const PushPoint::Fields& point : fields.pusherPoints) _pusherPoints.emplace_back(point);
}

void CastleWall::Initialize() { _indicators = Object().GetAllInChildren<IndicatorBehaviour>(); }

bool CastleWall::TryAddPusher(PusherBehaviour& pusher) {
  // `PointOf` also catches a unit that has left the crew but still occupies its place here.
  if (!pusher.IsAlive() || pusher.Collected() || PointOf(pusher)) return false;
  const Ref<PushPoint> point = TryGetNextPushPoint(pusher.UnitType());
  if (!point) return false;
  pusher.ToggleCollision(false);
  pusher.TogglePhysic(false);
  point->Add(pusher);
  _crew.Add(pusher);
  return true;
}

void CastleWall::RemovePusher(PusherBehaviour& pusher) { _crew.Remove(pusher); }

void CastleWall::RemovePushers() {
  // Otherwise a unit still on its way would start to push after its dismissal.
  for (PushPoint& point : _pusherPoints) point.CancelArrival();
  _crew.Dismiss();
}

Ref<CastleWall::PushPoint> CastleWall::TryGetNextPushPoint(game_data::UnitTypes type) {
  Ref<PushPoint> next;
  for (PushPoint& point : _pusherPoints) {
    // One occupied point of another kind closes the whole side, so the loop goes on after finding
    // a free one. With two Pusher points and a Giant point that is taken, a Pusher gets nothing.
    if (point.Type() != type && !point.IsEmpty()) return {};
    if (point.Type() == type && point.IsEmpty() && !next) next = point;
  }
  return next;
}

Ref<CastleWall::PushPoint> CastleWall::PointOf(const PusherBehaviour& pusher) {
  const auto point =
      std::ranges::find(_pusherPoints, &pusher, [](const PushPoint& each) { return each.Pusher().Get(); });
  return point != _pusherPoints.end() ? &*point : nullptr;
}

int CastleWall::CountPoints(game_data::UnitTypes type) const {
  return static_cast<int>(std::ranges::count(_pusherPoints, type, &PushPoint::Type));
}

void CastleWall::ToggleIndicator(bool shown) {
  for (const Ref<IndicatorBehaviour>& indicator : _indicators) indicator->Toggle(shown);
  _glow->SetActive(shown);
}

}  // namespace battle
