#pragma once

namespace engine {}

/// The client of the game-management service, and the connectors to the attribution, social and analytics services.
namespace gm_client {
using namespace engine;
}  // namespace gm_client
