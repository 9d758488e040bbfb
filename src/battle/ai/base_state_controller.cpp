/*
 * Keeps one state's pushers, its need for more and the walls where it wants them. The planner sets
 * the cost and raises the need, then has the walls chosen and the need spread over them; the hand
 * reads the counts per wall and delivers units through `RetrieveUnitMultiple`. Target walls must
 * be set before needs are distributed, because choosing them anew empties the table.
 */
#include "battle/ai/base_state_controller.h"

#include <algorithm>

#include "battle/ai/ai_controller.h"
#include "battle/hands/ai_collect_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/core/log.h"

namespace battle {

void BaseStateController::Initialize(AiController& aiController, BaseStateChangeController& stateChangeController) {
  _aiController = aiController;
  _stateChangeController = stateChangeController;
}

int BaseStateController::CurrentCost() const {
  // The lower bound of 1 keeps a state without pushers from costing nothing: at an initial cost of
  // 12, none or one gives 12, and two give 24.
  return _initialCost * std::max(1, ActivePusherCount() + _numOfUnitsNeeded);
}

std::span<const Ref<WallBehaviour>> BaseStateController::CalculatedWalls() const {
  return _stateChangeController->GetCalculatedWalls();
}

void BaseStateController::SetTargetWalls() {
  _targetWallDict.Clear();
  ChooseTargetWalls();
}

void BaseStateController::DistributeWallUnitNeeds() {
  const int wallCount = _targetWallDict.Count();
  if (wallCount == 0) return;
  // Deals the units out in turn: five units over three walls give 2, 2 and 1. The return above
  // also prevents a remainder by zero.
  for (int unit = 0; unit < _numOfUnitsNeeded; ++unit) WantOneMoreAt(TargetWalls()[unit % wallCount]);
}

// Keeps the walls as keys and clears only their counts.
void BaseStateController::ResetWallUnitNeeds() { std::ranges::fill(_targetWallDict.Values(), 0); }

int BaseStateController::UnitsWantedAt(Ref<WallBehaviour> wall) const {
  const int* wanted = _targetWallDict.TryGetValue(wall);
  return wanted != nullptr ? *wanted : 0;
}

Vec3 BaseStateController::GetMovePosition(Ref<WallBehaviour> targetWall) const {
  return targetWall.As<CityWall>()->Object().Position();
}

void BaseStateController::RetrieveUnitMultiple(std::span<const Ref<UnitBehaviour>> units) {
  for (const Ref<UnitBehaviour>& unit : units) RetrieveUnit(unit);
}

void BaseStateController::RetrieveUnits() { RetrieveUnitMultiple(Ai().Collector()->LastCollectedUnits()); }

void BaseStateController::DischargeUnits() {
  _activeUnits.clear();
  _targetWallDict.Clear();
}

void BaseStateController::CheckIfAlreadyAssignedUnits() {
  if (_targetWallDict.Count() == 0) return;
  for (const Ref<WallBehaviour>& wall : TargetWalls()) {
    // Stops at the first wall that yields no pusher; the walls after it are not looked at.
    if (!TakeOverFreePushers(wall.As<CityWall>())) return;
  }
  Log::Info("Active Unit Count is -> {}", ActivePusherCount());
}

bool BaseStateController::TakeOverFreePushers(Ref<CityWall> wall) {
  if (!wall) return false;
  const int before = ActivePusherCount();
  for (const Ref<PusherBehaviour>& pusher : wall->Pushers()) {
    // Asked again for each pusher, because every one taken lowers the wall's count below. Units
    // held by any state, this one included, are passed over.
    if (UnitsWantedAt(wall) == 0 || Ai().IsAssigned(*pusher)) continue;
    RetrieveUnit(pusher);
    --_targetWallDict[Ref<WallBehaviour>(wall)];
    --_numOfUnitsNeeded;
  }
  return ActivePusherCount() > before;
}

void BaseStateController::CollectUnits(int count) const { Ai().Collector()->CollectUnitByNum(count, {}); }

void BaseStateController::OnUnitCollected() { Log::Info("Unit Collected"); }

void BaseStateController::LogActivePusherCount() const {
  Log::Info("Id {} Type is  {} Need is {}", Ai().Id(), NameOf(_type), _numOfUnitsNeeded);
}

}  // namespace battle
