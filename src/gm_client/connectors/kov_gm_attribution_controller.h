#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "foundation/core/singleton_behaviour.h"
#include "gm_client/connectors/attribution_sdk.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Starts the install-attribution service, keeps its first conversion data for the game-management service, and
/// sends it the game's events.
class KovGmAttributionController final : public foundation::SingletonBehaviour<KovGmAttributionController>,
                                         public ConversionDataListener {
 public:
  struct Fields {
    std::string developerKey;
    std::shared_ptr<AttributionSdk> sdk = MakeLocalAttributionSdk();
  };

  explicit KovGmAttributionController(Fields fields) : _fields(std::move(fields)) {}

  /// Sends at once.
  void Report(const std::string& eventName, const EventValues& eventValues = {});
  void SendLevelReachedEvent(int levelReached);

  /// As the text of a JSON object.
  static std::string DictToStr(const EventValues& dictionary);

  /// True unless the install is known to be organic.
  bool IsDeeplinkSession() const { return _status != "Organic"; }
  bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
  /// With whether the conversion data had a status.
  Event<bool>& DeeplinkCheckCompleted() { return _deeplinkCheckCompleted; }

  // These report the consent prompt, once the handshake has given the A/B assignment.
  void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);
  void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

 private:
  struct Prompt {
    bool atStart = false;
    bool isInitial = false;
    int count = 0;
  };

  void Start() override;

  void OnConversionData(const std::string& data) override;
  void OnConversionDataFailed(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& data) override;
  void OnAppOpenAttributionFailed(const std::string& error) override;

  void StartSdk();
  void ReportFirstSession();
  void SetAttribution(std::string status);
  void ReportAuthorizationEvent(std::string_view decision);
  void SendAuthorizationEvent(const std::string& decision);

  Fields _fields;
  /// Of the last conversion data.
  std::string _status;
  bool _isDeeplinkCheckCompleted = false;
  Event<bool> _deeplinkCheckCompleted;
  Prompt _prompt;
};

}  // namespace gm_client
