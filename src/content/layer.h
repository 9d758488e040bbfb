#pragma once

namespace engine {}

/// What an editor would hold: the scene, templates, models and screens.
namespace content {
using namespace engine;
}
