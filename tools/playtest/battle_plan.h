#pragma once

#include <optional>
#include <vector>

#include "battle/territory/city_wall.h"
#include "playtest/layer.h"

// What a reasonable player makes of the battle as it stands. Nothing here changes the game.

namespace playtest {

/// The push power that the player would like to have at a wall.
struct Posting {
  Ref<battle::CityWall> wall;
  float power = 0;
};

/// Shares the player's pushers out among all four walls, the most urgent first: hold what is attacked, take the areas
/// that are near, and throw the rest at the opponent who is closest to falling.
std::vector<Posting> PlanWalls();

/// An own wall and the enemy wall that it is locked with.
struct Front {
  Ref<battle::CityWall> wall;
  Ref<battle::CityWall> enemyWall;
};

/// The one that is nearest to the player's castle first.
std::vector<Front> Fronts();

/// The side at which the castle should be pushed, if any: away from a losing fight, or after an attack that has left it
/// far behind.
std::optional<battle::CardinalDirection> SideToPushCastleAt();

/// From a wall to the middle of its own castle.
float RoomBehind(const battle::CityWall& wall);

}  // namespace playtest
