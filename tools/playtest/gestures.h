#pragma once

#include <vector>

#include "battle/sides/actor_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

// What a player does on the battlefield. Each gesture keeps to a person's pace and stays on the screen.

namespace playtest {

using Units = std::vector<Ref<battle::UnitBehaviour>>;

/// The pixel at which a point of the world is seen.
Vec2 OnScreen(Vec3 point);
/// Where a finger aims at a side's castle.
Vec3 KeepOf(const battle::ActorController& side);
/// The ground in the middle of the screen.
Vec3 MiddleOfView();
/// Whether a finger could be put on that point: it is clear of the screen's edges, and no button or popup covers it.
bool IsInView(Vec3 point);

/// Pans until the point is about in the middle of the screen, or the view will go no further.
void LookAt(Playtest& test, Vec3 point);
/// Pans only if it has to, and tells whether the point is then in view.
bool BringIntoView(Playtest& test, Vec3 point);

/// Taps the point if it can be brought into view, and tells whether it could.
bool TapAt(Playtest& test, Vec3 point);

/// Presses, and drags over those of the units that are in view, the nearest first; they should be of one kind. The
/// finger keeps clear of the player's other units, and so leaves out a unit that it cannot reach without taking one.
/// Tells whether the hand holds anything: then the finger stays down for a drop.
bool Sweep(Playtest& test, Units units);

/// Carries what the hand holds until it would land at the point, or as far as the screen allows, and lets go.
void DropAt(Playtest& test, Vec3 point);
/// At the stretch of the wall that is nearest to the hand, following the wall as it moves.
void DropAtWall(Playtest& test, Ref<battle::CityWall> wall);

}  // namespace playtest
