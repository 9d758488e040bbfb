/*
 * Holds what the rules share: each rating clears the walls and stores the raw result of `Rate`,
 * while the initial policy's bonus is added only on reading.
 */
#include "battle/ai/base_state_change_controller.h"

#include "battle/ai/ai_controller.h"
#include "engine/core/log.h"

namespace battle {

// A weight of 0.6 with a share of 0.25 becomes 0.7.
float AddBuffer(float weight, float share) { return Clamp01(weight + (1 - weight) * share); }

void BaseStateChangeController::Initialize(AiController& aiController, StateTypes type) {
  _aiController = aiController;
  _type = type;
  ClearCalculatedWalls();
  Log::Info("StateChange Controller Initialized");
}

void BaseStateChangeController::CalculateTransitionWeight() {
  Log::Info("Calculate test");
  ClearCalculatedWalls();
  _transitionWeight = Rate();
}

float BaseStateChangeController::TransitionWeight() const {
  return _type == Ai().Policy() ? AddBuffer(_transitionWeight, Ai().ActualPolicyWeight()) : _transitionWeight;
}

void BaseStateChangeController::AddCalculatedWall(Ref<WallBehaviour> wall) {
  constexpr size_t kMostWalls = 4;
  // Once four are held, later walls are ignored, so a rule should name the most important first.
  if (wall && _calculatedWalls.size() < kMostWalls) _calculatedWalls.push_back(wall);
}

}  // namespace battle
