#pragma once

namespace engine {}

/// Scripted players for the whole game.
namespace playtest {
using namespace engine;
}  // namespace playtest
