#pragma once

#include <string_view>

#include "battle/territory/cardinal_direction.h"
#include "content/tutorial/tutorial_data.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The list of `DataAssets::Rewards` that the tutorial's crates draw from. Gold only, since units would upset its
/// steps.
inline constexpr std::string_view kTutorialRewards = "Tutorial";
/// To the right on the screen.
inline constexpr battle::CardinalDirection kTowardsOpponent = battle::CardinalDirection::West;

/// A `CityWall` or `CastleWall` of a side that has not been initialised yet.
template <class Wall>
Ref<Wall> FindWall(const SceneObject& side, battle::CardinalDirection direction) {
  for (const Ref<Wall>& wall : side.GetAllInChildren<Wall>()) {
    if (wall->CardinalDirection() == direction) return wall;
  }
  return {};
}

/// The battlefield with the tutorial's own two sides, and no steps yet.
void BuildTutorialBattlefield(SceneObject& level, const TutorialData& data);

}  // namespace content
