#pragma once

#include "battle/hands/unit_collect_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/has_owner.h"
#include "content/battle/side.h"

namespace battle {

/// Opponents that do nothing, so that the test can place their units.
inline void AddPassiveOpponents(const content::UnplayedSide& side) {
  if (side.data.id == kPlayerId) return content::AddUsualPlayer(side);
  content::BuildIdleHand(side.object, side.handPlaces);
  side.object.Add<ActorController>(side.fields);
}

}  // namespace battle
