#pragma once

#include "battle/territory/city_wall.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// Where a person looks at a wall: the middle of the face that it shows.
Vec3 FaceOf(const battle::CityWall& wall);

/// One carry as a first-timer makes it: a press on the own unit that is furthest from the wall on the screen, then
/// straight on at a steady pace to where the wall was seen when the stroke began, and let go there, with no correction.
/// Tells whether the unit became one of the wall's pushers.
bool CarryStraightAt(Playtest& test, const Ref<battle::CityWall>& wall, float pixelsPerSecond);

}  // namespace playtest
