#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/ai/base_state_change_controller.h"

namespace battle {

/// Chooses an opponent's policy: it has a rule for each, and ranks them.
class AiDecisionController {
 public:
  void Initialize(AiController& aiController, StateTypes initialState);

  /// Rates every rule and ranks them. Equal weights keep the order that they had.
  void CalculateTransitionWeights();
  /// The best of the last ranking; before the first, the initial policy.
  StateTypes GetSuitableState() const { return _suitableState; }
  bool NeedToChangePolicy() const;

  /// The best first.
  std::span<const std::unique_ptr<BaseStateChangeController>> States() const { return _states; }
  BaseStateChangeController& RuleOf(StateTypes policy) const;

 private:
  template <class Rule>
  void AddRule(StateTypes policy);

  Ref<AiController> _aiController;
  StateTypes _suitableState = StateTypes::Attack;
  std::vector<std::unique_ptr<BaseStateChangeController>> _states;
};

}  // namespace battle
