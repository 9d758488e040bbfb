#pragma once

#include <span>
#include <string_view>

#include "playtest/playtest.h"
#include "playtest/report.h"

namespace playtest {

/// A scripted player. It may read the game's state, as eyes would, but acts only through the finger.
struct Scenario {
  std::string_view name;
  Ending (*play)(Playtest&);
};

std::span<const Scenario> Scenarios();

/// Plays the scenario on a fresh start of the game. One that gets stuck says why, and leaves a last picture.
Report Run(const Scenario& scenario, const Setup& setup, const engine::Game& game);

}  // namespace playtest
