#pragma once

#include "engine/core/random.h"
#include "playtest/playtest.h"

namespace playtest {

/// One press, drag, pinch, back key or pause, chosen at random. Every other one is aimed at a button, a castle or a
/// unit.
void DoAnything(Playtest& test, engine::RandomStream& random);

/// Does so for the minutes that were asked for, with spells of sensible play. Once a minute it looks for a dead end.
Ending PlayMonkey(Playtest& test);

}  // namespace playtest
