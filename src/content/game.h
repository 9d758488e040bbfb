#pragma once

#include <string>

#include "content/layer.h"
#include "engine/application.h"
#include "engine/engine.h"

namespace content {

/// What differs from one installation or start to another. As they are at first, the game plays offline.
struct Settings {
  /// Of the game-management service: a host, or host:port.
  std::string serviceHost;
  int gameId = 0;
  std::string secretKey;
  std::string attributionKey;
  std::string storeHost;
  /// Turns the components' loggers on.
  bool isVerbose = false;
};

/// Duncrest's identifier and version.
ApplicationFacts GameFacts();

/// Duncrest, ready for an engine to start.
Game MakeGame(const Settings& settings);

}  // namespace content
