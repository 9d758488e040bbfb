// What stands behind the connectors in a build without the services themselves.

#include <fmt/format.h>

#include "foundation/core/kov_log.h"
#include "gm_client/connectors/analytics_services.h"
#include "gm_client/connectors/attribution_sdk.h"
#include "gm_client/connectors/social_sdk.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {
namespace {

using foundation::DebugLevels;
using foundation::KovLog;

// Never calls the listener, so with this SDK no conversion data reaches KovGmAttributionController
// and its deeplink check stays incomplete.
class LocalAttributionSdk final : public AttributionSdk {
 public:
  void SetDebugMode(bool on) override { kLog.Info(BoolText(on), "SetDebugMode"); }
  void StartAdRevenue() override { kLog.Info("", "StartAdRevenue"); }
  void SetCustomerUserId(const std::string& id) override { kLog.Info(Masked(id), "SetCustomerUserId"); }
  void SetCollectDeviceId(bool allowed) override { kLog.Info(BoolText(allowed), "SetCollectDeviceId"); }
  void Initialize(const std::string& /*developerKey*/, const std::string& applicationId,
                  Ref<ConversionDataListener> /*listener*/) override {
    kLog.Info(applicationId, "Initialize");
  }
  void Start() override { kLog.Info("", "Start"); }
  void SendEvent(const std::string& name, const EventValues& values) override {
    std::string line = name;
    // An event FirstSession whose Source is web is logged as FirstSession Source=web; without
    // values only the name is logged.
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    kLog.Info(line, "SendEvent");
  }
  std::string InstallId() const override { return "local"; }

 private:
  static constexpr KovLog kLog{"LocalAttributionSdk", DebugLevels::Info};
};

// Reports itself as enabled, so a caller that asks first still sends, and the event shows in the
// log.
class LocalCustomEventService final : public CustomEventService {
 public:
  bool IsEnabled() const override { return true; }
  void SendCustomEvent(const std::string& name, const EventParameters& parameters) override {
    // The parameters are optional and must be tested before they are dereferenced. Without them
    // the line is the bare name, with no empty object behind it.
    kLog.Info(parameters ? fmt::format("{} {}", name, Json(*parameters).Text()) : name, "SendCustomEvent");
  }

 private:
  static constexpr KovLog kLog{"LocalCustomEventService", DebugLevels::Info};
};

// Keeps no state, so its calls do not depend on each other's order.
class LocalDesignEventSdk final : public DesignEventSdk {
 public:
  void SetCustomUserId(const std::string& id) override { kLog.Info(id, "SetCustomUserId"); }
  void Initialize() override { kLog.Info("", "Initialize"); }
  void SendDesignEvent(const std::string& name) override { kLog.Info(name, "SendDesignEvent"); }

 private:
  static constexpr KovLog kLog{"LocalDesignEventSdk", DebugLevels::Info};
};

// Finishes its initialization inside Initialize, which lets KovSocialController go through to the
// app's activation without a service. As no overlay opens, onGameShown is dropped and the game's
// time scale is left alone.
class LocalSocialSdk final : public SocialSdk {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(Action onDone, Callback<bool> /*onGameShown*/) override {
    kLog.Info("", "Initialize");
    // Has to precede onDone: the controller's InitCallback asks IsInitialized() and would log a
    // failure if this were still false.
    _isInitialized = true;
    onDone();
  }
  void SetAdvertiserTrackingEnabled(bool enabled) override {
    kLog.Info(BoolText(enabled), "SetAdvertiserTrackingEnabled");
  }
  void ActivateApp() override { kLog.Info("", "ActivateApp"); }

 private:
  static constexpr KovLog kLog{"LocalSocialSdk", DebugLevels::Info};

  bool _isInitialized = false;
};

}  // namespace

std::shared_ptr<AttributionSdk> MakeLocalAttributionSdk() { return std::make_shared<LocalAttributionSdk>(); }

std::shared_ptr<CustomEventService> MakeLocalCustomEventService() {
  return std::make_shared<LocalCustomEventService>();
}

std::shared_ptr<DesignEventSdk> MakeLocalDesignEventSdk() { return std::make_shared<LocalDesignEventSdk>(); }

std::shared_ptr<SocialSdk> MakeLocalSocialSdk() { return std::make_shared<LocalSocialSdk>(); }

}  // namespace gm_client
