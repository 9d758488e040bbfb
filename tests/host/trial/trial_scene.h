#pragma once

namespace trial {

/// Two castles in their walls, with that many soldiers each, seen from the main camera.
void BuildBattlefield(int soldiersPerSide);

}  // namespace trial
