#pragma once

#include "battle/layer.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/ref.h"

// What the states of an opponent's animator can do.

namespace battle {

class AiController;

/// Code on a state of an opponent's animator, which the opponent binds to itself when it is initialised.
class BaseStateBehaviour : public StateBehaviour {
 public:
  void Initialize(AiController& aiController);
  void RetrieveAiControllerRef(AiController& aiController);

 protected:
  AiController& Ai() const { return *_aiController; }

 private:
  Ref<AiController> _aiController;
};

/// Has the hand try one pick-up each time that its state is entered.
class CollectStateBehaviour final : public BaseStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate() override;
  void OnStateExit() override;
};

/// For a state in which the hand is left to the opponent's plans.
class CollectorStateBehaviour : public BaseStateBehaviour {};

/// Only writes to the log.
class MoveUnitState final : public CollectorStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate() override;
  void OnStateExit() override;
};

/// Only writes to the log.
class DropStateBehaviour final : public BaseStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate() override;
  void OnStateExit() override;
};

}  // namespace battle
