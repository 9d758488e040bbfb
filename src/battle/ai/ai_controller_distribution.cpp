// How an opponent's hand carries a plan out: archers to the fights, then pushers to the walls.

#include <algorithm>
#include <iterator>

#include "battle/ai/ai_controller.h"
#include "battle/hands/ai_collect_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/archer_behaviour.h"

namespace battle {
namespace {

/// How far behind a fight its archers stand.
constexpr float kArcherDistance = 4;

// An empty reference matches nothing, so a lost unit makes the caller deliver what the hand
// already holds.
bool AreOfOneKind(Ref<UnitBehaviour> a, Ref<UnitBehaviour> b) { return a && b && a->UnitType() == b->UnitType(); }

}  // namespace

Routine AiController::ExecuteTest() {
  // What a refused drop has left in the hand would keep it from taking any other kind.
  if (!Collector()->IsEmpty()) co_await DropAt(Collector()->GetWallDropPoint(*WallController()->Walls().front()));
  co_await BringArchersToFights();
  _nextUnitIndex = 0;
  // The table stays as planned during these waits, because `ExecuteBehaviour` returns early while
  // this routine runs.
  for (const auto& [wall, count] : _unitNeedDict) {
    if (count > 0 && !_unassignedUnits.empty()) co_await BringPushersTo(wall, count);
  }
}

Routine AiController::BringArchersToFights() {
  _availableArchers = _archers;
  // Archers still shooting are left where they stand.
  std::erase_if(_availableArchers, [this](const Ref<ArcherBehaviour>& archer) { return !IsIdle(archer); });
  if (_availableArchers.empty()) co_return;

  // A copy: fights begin and end while the hand is on its way.
  const auto fights = _combatDict;
  float totalEnemyPush = 0;
  for (const Ref<CityWall>& enemyWall : fights.Values()) totalEnemyPush += enemyWall->PusherPower();
  for (const auto& [wall, enemyWall] : fights) {
    // With no enemy push at all, the share is 0 instead of the result of a division by zero; no
    // archer is then fetched for that fight.
    const float share = totalEnemyPush > 0 ? enemyWall->PusherPower() / totalEnemyPush : 0;
    co_await BringArchersTo(wall, enemyWall, SaturatingCast(static_cast<float>(_availableArchers.size()) * share));
  }
}

Routine AiController::BringArchersTo(Ref<CityWall> wall, Ref<CityWall> enemyWall, int count) {
  // Walks backward so that erasing an entry does not shift those still to be visited.
  for (auto index = std::ssize(_availableArchers) - 1; index >= 0 && count > 0; --index) {
    if (const Ref<ArcherBehaviour> archer = _availableArchers[index]; IsIdle(archer)) {
      co_await PickUp(archer);
      // An archer that the hand failed to collect stays available for the next fight and does not
      // use up the count. One that has died or begun to shoot falls through to the erase below.
      if (!Collector()->HasCollectedOnArrival()) continue;
      --count;
    }
    _availableArchers.erase(_availableArchers.begin() + index);
  }
  co_await DropAt(ArcherDropPoint(*wall, *enemyWall));
}

Vec3 AiController::ArcherDropPoint(CityWall& wall, const CityWall& enemyWall) const {
  // Moves from the centre between the two walls along the own wall's drop offset. A point outside
  // the ring is replaced by the wall's ordinary drop point.
  const Vec3 point = enemyWall.GetCenterPoint(wall) + wall.GetUnitDropOffset() * kArcherDistance;
  return WallController()->Contains(point) ? Collector()->GetCollectPosition(point)
                                           : Collector()->GetWallDropPoint(wall);
}

Routine AiController::BringPushersTo(Ref<WallBehaviour> wall, int count) {
  _claims.clear();
  for (const Ref<BaseStateController>& state : _states) {
    // Notes what each state wants here, so that `HandOver` can split the deliveries without asking
    // again.
    if (const int wanted = state->UnitsWantedAt(wall); wanted > 0) _claims.push_back({state, wanted});
  }
  // The end of a fight renews the list under the hand, and may leave it shorter or empty.
  for (int attempt = 0; attempt < count && !_unassignedUnits.empty(); ++attempt) {
    // The index carries over from wall to wall and may lie past the end of a renewed list. The
    // loop condition has ruled out an empty list, so `size() - 1` cannot wrap around.
    _nextUnitIndex = std::min(_nextUnitIndex, _unassignedUnits.size() - 1);
    const Ref<UnitBehaviour> target = _unassignedUnits[_nextUnitIndex];
    const bool isThere = Owns(target);
    if (isThere) co_await PickUp(target);
    _nextUnitIndex += isThere && Collector()->HasCollectedOnArrival() ? 1 : 2;
    // A change of kind forces a delivery in between. Passing `false` leaves the states' remaining
    // needs open for the next batch.
    if (_nextUnitIndex < _unassignedUnits.size() && !AreOfOneKind(target, _unassignedUnits[_nextUnitIndex])) {
      co_await DeliverBatch(wall, false);
    }
  }
  co_await DeliverBatch(wall, true);
}

Routine AiController::PickUp(Ref<UnitBehaviour> unit) {
  Collector()->Fetch(*unit);
  // The wait ends whether or not the unit was caught, so callers ask `HasCollectedOnArrival`
  // afterwards.
  co_await Until([this] { return !Collector()->IsBusy(); });
}

Routine AiController::DropAt(Vec3 point) {
  // The drop happens in the arrival callback.
  Collector()->MoveTo(point, {this, [this] { Collector()->Drop(); }});
  co_await Until([this] { return !Collector()->IsBusy(); });
}

Routine AiController::DeliverBatch(Ref<WallBehaviour> wall, bool isLast) {
  co_await DropAt(Collector()->GetWallDropPoint(*wall));
  std::vector<Ref<UnitBehaviour>> batch;
  // Leaves out units that died on the way, units that a refused drop left in the hand, and
  // archers, which are not shared out among the states.
  std::ranges::copy_if(Collector()->LastCollectedUnits(), std::back_inserter(batch), [this](const auto& unit) {
    return Owns(unit) && !unit->Collected() && unit->UnitType() != game_data::UnitTypes::Archer;
  });
  if (!batch.empty()) HandOver(batch, isLast);
}

// Fills the claims in order from the front of the batch. If two states are owed 2 and 1 and the
// batch holds 2, the first takes both and the second stays owed 1 for the next batch.
void AiController::HandOver(std::span<const Ref<UnitBehaviour>> batch, bool isLast) {
  for (auto& [state, owed] : _claims) {
    const int count = std::min(owed, static_cast<int>(batch.size()));
    // The hand may have taken one from another wall.
    for (const Ref<UnitBehaviour>& unit : batch.first(count)) ReleaseFromStates(unit);
    state->RetrieveUnitMultiple(batch.first(count));
    state->SetNumOfUnitsNeeded(isLast ? 0 : std::max(0, state->NumOfUnitsNeeded() - count));
    batch = batch.subspan(count);
    owed -= count;
  }
}

bool AiController::IsIdle(Ref<ArcherBehaviour> archer) const { return Owns(archer) && !archer->IsAttacking(); }

// Compares references without reading the unit itself, so `IsIdle` has to ask this before it looks
// at the archer.
bool AiController::Owns(Ref<UnitBehaviour> unit) const { return std::ranges::count(OwnedUnits(), unit) > 0; }

}  // namespace battle
