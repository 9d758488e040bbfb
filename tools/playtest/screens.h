#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Shows every panel, popup and overlay, and takes a picture of each. It goes by touch wherever a touch leads, and is
/// stuck if the game has a screen that it did not show.
Ending PlayScreens(Playtest& test);

}  // namespace playtest
