#pragma once

#include <span>
#include <vector>

#include "battle/ai/state_types.h"
#include "engine/core/ref.h"

namespace battle {

class AiController;
class WallBehaviour;

/// A weight lifted toward 1 by that share of what it lacks.
float AddBuffer(float weight, float share);

/// A rule that rates how well one policy suits an opponent just now, and names the walls that this is about.
class BaseStateChangeController : public Owner {
 public:
  void Initialize(AiController& aiController, StateTypes type);
  StateTypes Type() const { return _type; }

  void CalculateTransitionWeight();
  /// From 0 to 1, or not a number. That of the side's initial policy includes its bonus.
  float TransitionWeight() const;
  /// At most four, as of the last rating.
  std::span<const Ref<WallBehaviour>> GetCalculatedWalls() const { return _calculatedWalls; }

 protected:
  AiController& Ai() const { return *_aiController; }
  void AddCalculatedWall(Ref<WallBehaviour> wall);
  void ClearCalculatedWalls() { _calculatedWalls.clear(); }

 private:
  /// Gives the weight without any bonus, and names the walls.
  virtual float Rate() = 0;

  Ref<AiController> _aiController;
  StateTypes _type = StateTypes::Attack;
  float _transitionWeight = 0;
  std::vector<Ref<WallBehaviour>> _calculatedWalls;
};

}  // namespace battle
