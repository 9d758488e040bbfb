/*
 * Runs code when an opponent's animator enters, updates or leaves a state. Entering the collecting
 * state starts a pick-up by the hand, while the other callbacks here only write to the log.
 * Initialize must bind the opponent before that state is entered, because Ai() dereferences the
 * reference stored there.
 */
#include "battle/ai/state_behaviours.h"

#include <typeinfo>

#include "battle/ai/ai_controller.h"
#include "battle/hands/ai_collect_controller.h"
#include "engine/core/log.h"
#include "foundation/core/type_name.h"

namespace battle {

void BaseStateBehaviour::Initialize(AiController& aiController) {
  RetrieveAiControllerRef(aiController);
  // Dereferencing this makes typeid yield the most derived class, so one body logs the right name
  // for each state.
  Log::Info("({})is initialized", foundation::TypeName(typeid(*this)));
}

void BaseStateBehaviour::RetrieveAiControllerRef(AiController& aiController) { _aiController = aiController; }

void CollectStateBehaviour::OnStateEnter() {
  Log::Info("Collectis started execution");
  Ai().Collector()->Collect();
}

void CollectStateBehaviour::OnStateUpdate() { Log::Info("Collectupdate"); }

void CollectStateBehaviour::OnStateExit() { Log::Info("Collectexit"); }

void MoveUnitState::OnStateEnter() { Log::Info("Move unit state is started execution"); }

void MoveUnitState::OnStateUpdate() { Log::Info("Move unit state update"); }

void MoveUnitState::OnStateExit() { Log::Info("Move unit state exit"); }

void DropStateBehaviour::OnStateEnter() { Log::Info("Drop  is started execution"); }

void DropStateBehaviour::OnStateUpdate() { Log::Info("Drop update"); }

void DropStateBehaviour::OnStateExit() { Log::Info("Drop exit"); }

}  // namespace battle
