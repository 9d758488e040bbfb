#pragma once

#include <functional>
#include <span>

#include "battle/sides/actor_controller.h"
#include "content/battle/hands.h"
#include "content/layer.h"
#include "content/levels/level_data.h"

namespace content {

/// A side whose castle, ring and gold stand, and that still needs somebody to play it.
struct UnplayedSide {
  SceneObject& object;
  const SideData& data;
  battle::ActorController::Fields fields;
  HandPlaces handPlaces;
};

/// Adds the side's controller and its hand.
using SidePlayer = std::function<void(const UnplayedSide&)>;

/// The finger plays side 0, and the computer the others.
void AddUsualPlayer(const UnplayedSide& side);

struct SideOptions {
  SidePlayer addPlayer = AddUsualPlayer;
  /// Whether the unit popup only sells units.
  bool noUpgradeMode = false;
};

/// On a ground of those shades.
SceneObject& BuildSide(SceneObject& session, const SideData& data, std::span<const Color> ground,
                       const SideOptions& options);

}  // namespace content
