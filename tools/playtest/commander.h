#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Does the one thing that a player who wants to win would do next in the running battle, or looks on for a moment.
void Command(Playtest& test);

}  // namespace playtest
