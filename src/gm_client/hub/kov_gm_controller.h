#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "foundation/core/singleton_behaviour.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/layer.h"
#include "gm_client/remote/remote_variable.h"

namespace gm_client {

/// What the scene authors of the game's settings with the service.
struct GameSettings {
  std::string appStoreId;
  bool persistentProgressEnabled = false;
  bool subscriptionEnabled = false;
  bool legacyMarketingEnabled = false;
};

/// The client's side of the scene: boots the hub, tells the game when it may start, and relays the application's
/// pauses and its end.
class KovGmControllerBase : public foundation::SingletonBehaviour<KovGmControllerBase> {
 public:
  /// Without a service host or a game id, the game plays offline and makes no request.
  struct Fields {
    ServiceHosts hosts;
    int gameId = 0;
    std::string secretKey;
    GameSettings gameSettings;
  };

  /// Whether the remote values are settled: delivered, cached or default. That happens with or without a handshake.
  static bool IsInitialized();
  static void DoAfterInitialized(Action action);

  /// Empty until the handshake has succeeded.
  static std::optional<bool> IsUpdateRequired();

  static Event<>& Initialized();
  /// Pause and focus changes in the first physics step are not relayed.
  static Event<bool>& PauseStateChanged();
  static Event<bool>& FocusStateChanged();
  static Event<>& ApplicationQuit();
  /// At most once, and never after an offline start.
  static Event<>& UpdateRequired();
  /// With the width and height that a lowered quality level draws at.
  static Event<int, int>& ResolutionChanged();

  // Stored for the developer options.
  static bool IsCustomBuildNumberUsageForced();
  static void SetCustomBuildNumberUsageForced(bool forced);
  static float CustomBuildNumber();
  static void SetCustomBuildNumber(float number);

 protected:
  explicit KovGmControllerBase(Fields fields) : _fields(std::move(fields)) {}

 private:
  void OnAwake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  KovGmGameSettings LocalGameSettings() const;
  void OnFirstFrameFinished();
  void OnRemoteSettingsSettled();
  void AfterInitialized();
  void OnQualitySettingsApplied(int qualitySetting);

  Fields _fields;
  RemoteBool _idfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};
  bool _firstFrame = true;
};

/// The component that the scene holds.
class KovGmController final : public KovGmControllerBase {
 public:
  explicit KovGmController(Fields fields) : KovGmControllerBase(std::move(fields)) {}
};

}  // namespace gm_client
