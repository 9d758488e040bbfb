#pragma once

#include "battle/ai/state_types.h"

namespace battle {

/// What sets one opponent apart from another. A level gives each its own.
struct AiTemperament {
  /// The policy that it starts with, and leans to throughout.
  StateTypes initialPolicy = StateTypes::Expand;
  /// How far it leans, from 0 to 1.
  float policyWeight = 0.5f;
  /// Between decisions, counted as one frame's time for each turn: at 60 frames a second, 0.5 lasts six seconds.
  float responseInterval = 0.5f;
  /// Of its hand, in world units a second.
  float collectorSpeed = 12;
};

}  // namespace battle
