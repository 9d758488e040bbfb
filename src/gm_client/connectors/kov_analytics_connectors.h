#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/core/ready_gate.h"
#include "gm_client/connectors/analytics_services.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Passes what `KovAnalyticsController` is told on to one analytics service.
class KovAnalyticsConnectorBase : public Owner {
 protected:
  /// It starts when the controller has been initialised.
  explicit KovAnalyticsConnectorBase(std::string_view connectorName);

  /// Listens for events from now on.
  void Listen();

 private:
  virtual void InitializeConnector() = 0;
  virtual void Send(const std::string& eventName, const EventParameters& parameters) = 0;

  void Report(const std::string& eventName, std::optional<float> valueToSum, const EventParameters& parameters);

  std::string_view _connectorName;
};

/// Sends each event at once, with its parameters.
class KovOrrinAnalyticsConnector final : public KovAnalyticsConnectorBase {
 public:
  explicit KovOrrinAnalyticsConnector(std::shared_ptr<CustomEventService> service)
      : KovAnalyticsConnectorBase("Orrin Analytics"), _service(std::move(service)) {}

 private:
  void InitializeConnector() override;
  void Send(const std::string& eventName, const EventParameters& parameters) override;

  std::shared_ptr<CustomEventService> _service;
};

/// Folds the parameters into the event's name. Its service needs the player's id, so events wait for the handshake.
class KovDesignAnalyticsConnector final : public KovAnalyticsConnectorBase {
 public:
  explicit KovDesignAnalyticsConnector(std::shared_ptr<DesignEventSdk> sdk)
      : KovAnalyticsConnectorBase("Design Analytics"), _sdk(std::move(sdk)) {}

 private:
  void InitializeConnector() override;
  void Send(const std::string& eventName, const EventParameters& parameters) override;

  void StartSdk();

  std::shared_ptr<DesignEventSdk> _sdk;
  foundation::ReadyGate _sdkStarted;
};

}  // namespace gm_client
