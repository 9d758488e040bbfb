#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Presses, drags, pinches, goes back and pauses at random, for the minutes that were asked for.
Ending PlayMonkey(Playtest& test);

}  // namespace playtest
