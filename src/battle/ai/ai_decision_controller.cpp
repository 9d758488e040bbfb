/*
 * Keeps one rule for each of six policies and ranks them by weight on request.
 * `CalculateTransitionWeights` rates them all before sorting, then stores the type of the front
 * rule, which `NeedToChangePolicy` compares with the policy in force. Sorting moves only the
 * owning pointers, so rule references that the states hold remain valid until `Initialize` runs
 * again.
 */
#include "battle/ai/ai_decision_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/ai/ai_controller.h"
#include "battle/ai/state_change_controllers.h"

namespace battle {
namespace {

/// What a rule is sorted by. A weight that is not a number ranks below all that are.
float RankOf(const std::unique_ptr<BaseStateChangeController>& rule) {
  constexpr float kLast = -1;
  const float weight = rule->TransitionWeight();
  return std::isnan(weight) ? kLast : weight;
}

}  // namespace

template <class Rule>
void AiDecisionController::AddRule(StateTypes policy) {
  _states.emplace_back(std::make_unique<Rule>())->Initialize(*_aiController, policy);
}

void AiDecisionController::Initialize(AiController& aiController, StateTypes initialState) {
  _aiController = aiController;
  _suitableState = initialState;
  _states.clear();
  AddRule<AttackStateChangeController>(StateTypes::Attack);
  AddRule<ExpandStateChangeController>(StateTypes::Expand);
  AddRule<FarmStateChangeController>(StateTypes::Farm);
  AddRule<FleeStateChangeController>(StateTypes::Flee);
  AddRule<UpgradeStateChangeController>(StateTypes::Upgrade);
  AddRule<SuperAttackStateChangeController>(StateTypes::SuperAttack);
}

void AiDecisionController::CalculateTransitionWeights() {
  for (const auto& rule : _states) rule->CalculateTransitionWeight();
  std::ranges::stable_sort(_states, std::greater(), RankOf);
  _suitableState = _states.front()->Type();
}

bool AiDecisionController::NeedToChangePolicy() const { return _suitableState != _aiController->CurrentPolicy(); }

// Needs `Initialize` to have run with a rule for this policy, since the search result is
// dereferenced unchecked. It searches by type because ranking changes the positions.
BaseStateChangeController& AiDecisionController::RuleOf(StateTypes policy) const {
  return **std::ranges::find(_states, policy, &BaseStateChangeController::Type);
}

}  // namespace battle
