// How an opponent shares its free pushers out among its states, and these among its walls.

#include <algorithm>
#include <functional>

#include "battle/ai/ai_controller.h"
#include "battle/hands/ai_collect_controller.h"
#include "battle/territory/wall_behaviour.h"
#include "battle/units/archer_behaviour.h"

namespace battle {

void AiController::ExecuteBehaviour() {
  const AiCollectorState hand = Collector()->State();
  if (hand == AiCollectorState::Collecting || hand == AiCollectorState::Dropping || IsExecutionStarted()) return;
  ResetUnitNeedDict();
  UpdateUnAssignedUnits();
  SetStateCosts();
  DistributeUnitNeeds();
  // With no free unit the plan still goes ahead if the hand holds something, because `ExecuteTest`
  // begins by emptying it.
  if (_unassignedUnits.empty() && Collector()->IsEmpty()) return;

  for (const Ref<BaseStateController>& state : _states) {
    state->SetTargetWalls();
    state->DistributeWallUnitNeeds();
  }
  SetUnitNeedDict();
  _distributeUnitRoutine = StartRoutine(ExecuteTest());
}

void AiController::ResetUnitNeedDict() {
  for (const Ref<BaseStateController>& state : _states) state->ResetWallUnitNeeds();
  // Only the values are cleared; the keys and their order stay.
  std::ranges::fill(_unitNeedDict.Values(), 0);
}

void AiController::UpdateUnAssignedUnits() {
  _archers.clear();
  _unassignedUnits.clear();
  for (const Ref<UnitBehaviour>& unit : OwnedUnits()) {
    if (const auto archer = unit.As<ArcherBehaviour>()) {
      _archers.push_back(archer);
    } else if (!IsAssigned(*unit)) {
      _unassignedUnits.push_back(unit);
    }
  }
  // Units of equal power keep the order in which the side owns them.
  std::ranges::stable_sort(_unassignedUnits, std::greater(), &UnitBehaviour::Power);
}

void AiController::SetStateCosts() {
  const int totalWeight = static_cast<int>(OwnedUnits().size()) * _fields.pusherCost;
  for (const Ref<BaseStateController>& state : _states) {
    // Twelve units at a cost of 10 make 120, so a weight of 10 gives a cost of 12 and a weight of
    // 3 gives 40. A cost of 0 marks a state that gets no units.
    state->SetInitialCost(state->Weight() == 0 ? 0 : totalWeight / state->Weight());
  }
}

void AiController::DistributeUnitNeeds() {
  for (size_t unit = 0; unit < _unassignedUnits.size(); ++unit) {
    // The choice is made anew for each unit, because a state's need raises its current cost.
    if (const Ref<BaseStateController> state = GetSuitableState()) state->IncreaseUnitNeed();
  }
}

// Compares cost times pushers held or wanted. A state with initial cost 12 and four pushers stands
// at 48, so one with initial cost 40 and none is chosen. The result is empty if no state has a
// cost, and callers must check for that.
Ref<BaseStateController> AiController::GetSuitableState() const {
  Ref<BaseStateController> cheapest;
  for (const Ref<BaseStateController>& state : _states) {
    if (state->InitialCost() != 0 && (!cheapest || state->CurrentCost() < cheapest->CurrentCost())) cheapest = state;
  }
  return cheapest;
}

void AiController::SetUnitNeedDict() {
  for (const Ref<BaseStateController>& state : _states) {
    // Several states may want the same wall, so their wishes add up.
    for (const auto& [wall, wanted] : state->TargetWallDict()) _unitNeedDict[wall] += wanted;
  }
}

bool AiController::IsAssigned(UnitBehaviour& unit) const {
  return std::ranges::any_of(_states, [&](const Ref<BaseStateController>& state) {
    return std::ranges::count(state->ActiveUnits(), Ref(unit)) > 0;
  });
}

std::vector<Ref<UnitBehaviour>> AiController::AssignedUnits() const {
  std::vector<Ref<UnitBehaviour>> units;
  for (const Ref<BaseStateController>& state : _states) {
    units.insert(units.end(), state->ActiveUnits().begin(), state->ActiveUnits().end());
  }
  return units;
}

void AiController::UnAssignUnits() {
  for (const Ref<BaseStateController>& state : _states) state->DischargeUnits();
  // Must follow the discharge, or the units just freed would still count as assigned and be left
  // out of the list.
  UpdateUnAssignedUnits();
}

void AiController::ReleaseFromStates(Ref<UnitBehaviour> unit) {
  for (const Ref<BaseStateController>& state : _states) state->ReleaseUnit(unit);
}

}  // namespace battle
