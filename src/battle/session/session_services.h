#pragma once

#include "battle/layer.h"

namespace battle {

/// Gives the game data its way to the sides of whichever level is loaded.
void InstallBattleServices();

}  // namespace battle
