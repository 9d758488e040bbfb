#pragma once

namespace engine {}

/// What the player has and what the game's numbers are: the saved profile, the tuning, the upgrades and the rewards.
namespace game_data {
using namespace engine;
}  // namespace game_data
