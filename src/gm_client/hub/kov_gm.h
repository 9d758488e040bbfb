#pragma once

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "gm_client/layer.h"

namespace gm_client {

class KovGmRemoteSettings;
struct KovGmGameSettings;

/// The hub of the client: holds what its parts share, and performs the start-up handshake with the service.
class KovGm {
 public:
  enum class InitializationStatus {
    Failed = -1,
    NotStarted = 0,
    Initializing = 1,
    RetryingToSolveConnectionProblems = 2,
    WaitingToConnectInternet = 3,
    Initialized = 5,
  };

  static KovGmRemoteSettings& RemoteSettings();

  static Event<const Json&, const KovGmGameSettings&>& Initialized();
  static Event<InitializationStatus>& StatusChanged();
};

}  // namespace gm_client
