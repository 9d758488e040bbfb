#pragma once

namespace engine {}

/// The kit that every game component stands on. It knows nothing of the game itself.
namespace foundation {
using namespace engine;
}  // namespace foundation
