#pragma once

#include "engine/core/random.h"
#include "playtest/playtest.h"

namespace playtest {

/// One press, drag, pinch, back key or pause, chosen at random.
void DoAnything(Playtest& test, engine::RandomStream& random);

/// Does so for the minutes that were asked for.
Ending PlayMonkey(Playtest& test);

}  // namespace playtest
