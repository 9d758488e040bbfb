#pragma once

namespace engine {}

/// The app around the battle: the game's flow, its screens and the tutorial.
namespace app_shell {
using namespace engine;
}
