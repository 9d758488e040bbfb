#pragma once

#include <vector>

#include "battle/hands/unit_collect_controller.h"
#include "content/layer.h"

namespace content {

/// The parts of its side that a hand needs.
struct HandPlaces {
  /// The parent of dropped units.
  Ref<SceneObject> unitParent;
  /// Where a drop is sent back to, best first.
  std::vector<Ref<SceneObject>> returnPoints;
};

/// Gives `hand` what every hand has, a holder with a bundle and its dummies, and returns the fields for the
/// controller that is to be added to it.
battle::UnitCollectController::Fields BuildHand(SceneObject& hand, HandPlaces places);

/// Every side has a hand. This one never moves or shows.
void BuildIdleHand(SceneObject& side, HandPlaces places);

/// With its drop indicator and its counter.
void BuildPlayerHand(SceneObject& side, HandPlaces places);

}  // namespace content
