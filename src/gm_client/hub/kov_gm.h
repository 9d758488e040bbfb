#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/date.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/network/http_form.h"
#include "gm_client/hub/kov_gm_config.h"
#include "gm_client/hub/kov_gm_game_settings.h"
#include "gm_client/layer.h"

namespace gm_client {

class KovGmLiveTune;
class KovGmPlayerProgress;
class KovGmRemoteSettings;
class KovGmReporting;

/// Each is "host" or "host:port", or empty when there is none.
struct ServiceHosts {
  std::string service;
  std::string store;
};

/// The hub of the client: holds what its parts share, and performs the start-up handshake with the service.
/// `KovGmController` sets it up.
class KovGm {
 public:
  enum class InitializationStatus {
    /// A retry is scheduled.
    Failed = -1,
    NotStarted = 0,
    Initializing = 1,
    RetryingToSolveConnectionProblems = 2,
    WaitingToConnectInternet = 3,
    Initialized = 5,
  };

  /// Makes the reporting, live-tune and progress parts.
  static void Create(ServiceHosts hosts, KovGmGameSettings gameSettings);

  /// Begins the handshake, which is tried again until the service accepts it. Without a host or a game id there is
  /// none, and the remote settings take their offline start at once.
  static void Initialize(std::unique_ptr<KovGmConfig> config);

  /// Whether the handshake has succeeded, which it may never do.
  static bool IsInitialized() { return PlayerId() != 0; }
  static void DoAfterInitialized(Action action);
  /// The same, for an action that takes what `Initialized` carries.
  static void DoAfterInitializedWithReply(Callback<const Json&, const KovGmGameSettings&> action);
  static InitializationStatus Status();

  /// With the reply, ahead of the waiting actions and before the status changes.
  static Event<const Json&, const KovGmGameSettings&>& Initialized();
  static Event<InitializationStatus>& StatusChanged();

  /// 0 until the handshake has succeeded.
  static int64_t PlayerId();
  /// The handshake's reply; null until then.
  static const Json& Parameters();
  static const KovGmGameSettings& GameSettings();

  /// The service's clock as the reply gave it.
  static UtcTime ServerTime();
  /// The device's clock, corrected by the service's.
  static UtcTime ServerTimeNow();

  /// The platform's number that a device sends when it is neither of the two kinds that the service knows. 0 at first.
  static int SimulatePlatform();
  static void SetSimulatePlatform(int platformId);

  static bool HasConfig();
  /// Throws until the controller has started.
  static KovGmConfig& Config();
  /// These three throw until the controller has woken.
  static KovGmReporting& Reporting();
  static KovGmLiveTune& LiveTune();
  static KovGmPlayerProgress& PlayerProgress();
  static KovGmRemoteSettings& RemoteSettings();

  /// Empty without a host.
  static std::string KovGmTrackerUrl();
  /// A form with the fields that every request begins with.
  static HttpForm CreateRequest();
  /// The same, followed by the player's id.
  static HttpForm CreatePlayerRequest();

  static void OpenStorePage();
};

/// The logger of the hub, which its reporting and progress parts share.
inline constexpr foundation::KovLog kHubLog("KovGm", foundation::DebugLevels::Debug);

/// Whether the handshake has succeeded; if not, logs an error under the prefix.
bool RequireHandshake(const foundation::KovLog& log, std::string_view prefix = {});

}  // namespace gm_client
