#pragma once

#include "battle/ai/ai_controller.h"
#include "content/battle/side.h"

namespace content {

/// Reads assets/data/policies.json. Once in a run. Throws `AssetError`.
void AddPolicies();

/// Gives the side all that an opponent needs, its gloved hand, its strategy states and its animator, and returns the
/// fields for the controller that is to be added to it.
battle::AiController::Fields BuildOpponent(const UnplayedSide& side);

}  // namespace content
