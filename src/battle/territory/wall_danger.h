#pragma once

#include "battle/layer.h"

namespace battle {

class CastleBehaviour;
class CityWall;

// When a wall that an enemy pushes in is about to crush its own castle.

/// Seconds in which a wall that comes inward at `inwardSpeed`, in world units a second, closes a gap of `distance`.
/// Infinite while it does not come.
float SecondsToCrush(float distance, float inwardSpeed);

/// Whether a wall with that many seconds left is to be warned of. A warning lasts until the wall has time to spare
/// again, so that the small changes of a fight's pace from turn to turn do not start it anew.
bool IsInDanger(float secondsLeft, bool wasInDanger);

/// How far the wall can still come inward before it touches its castle: from its inner face to the castle's.
float DistanceToCastle(const CityWall& wall, const CastleBehaviour& castle);

/// World units a second by which the wall comes inward; 0 while it stands or goes outward.
float InwardSpeed(const CityWall& wall);

}  // namespace battle
