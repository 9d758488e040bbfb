#pragma once

#include <functional>

#include "app_shell/layer.h"
#include "engine/core/math.h"

namespace battle {
class ActorController;
class CastleWall;
class CityWall;
class UnitBehaviour;
}  // namespace battle

namespace app_shell {

/// Tells the screen point that a hint points at. It is asked every frame, since units, walls and the view move.
using Aim = std::function<Vec2()>;

Vec2 ScreenPointOf(Vec3 point);
/// The place of a wall that hints point at. It is off the middle, which the castle would hide.
Vec3 SpotOn(const battle::CityWall& wall);

// Each of these is where a finger must be for the game to do what the hint promises.

/// On the unit's feet.
Vec2 PickUpPoint(const battle::UnitBehaviour& unit);
/// At the hand while it carries anything. Otherwise amid the newest pusher to spare, or the oldest, and its crowd.
Vec2 PickUpPoint(const battle::ActorController& player, bool isLastUnit = true);
// Units land ahead of the finger, so these lie short of what is to be pushed.
Vec2 DropPoint(const battle::ActorController& player, const battle::CityWall& wall);
Vec2 DropPoint(const battle::ActorController& player, const battle::CastleWall& wall);

/// Whether a finger can get there: on the screen, and clear of its very edge.
bool IsWithinReach(Vec2 screenPoint);

}  // namespace app_shell
