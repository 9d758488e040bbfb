#pragma once

#include "playtest/playtest.h"

// A sensible player who takes the game over in whatever state somebody else has left it.

namespace playtest {

/// Follows the tutorial, closes popups, claims, starts battles and fights them, for about so long.
void PlayOn(Playtest& test, double seconds);

/// Throws `Stuck` at a dead end: unless there is a way to a battle whose clock runs, whose view moves and whose units
/// can be carried, or to the next step of the tutorial.
void RequireWayOn(Playtest& test);

}  // namespace playtest
