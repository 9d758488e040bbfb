/*
 * Relays reported events to two analytics services. A connector subscribes to the controller's
 * initialisation when it is built, and to its reports once Listen runs; each report then passes
 * through Report to the connector's own Send. One connector forwards the parameters as they are,
 * the other folds them into the name and holds events back until its SDK has started.
 */
#include "gm_client/connectors/kov_analytics_connectors.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovAnalyticsConnectorBase", foundation::DebugLevels::Debug);

/// "Name:Key_Value:Key_Value". A design event's name has five parts at most.
std::string MapDictionaryToHierarchyString(std::string name, const EventParameters& parameters) {
  constexpr size_t kMaxParameters = 4;
  if (!parameters) return name;
  if (parameters->empty()) {
    // Only a log: the event still goes out under its bare name.
    kLog.Debug(
        fmt::format("You have tried to send an event with empty parameters dictionary in {} event. You either "
                    "forgot to add keys in that dictionary, or unnecessarily added that parameter variable.",
                    name));
  }
  // Parameters after the fourth are dropped, so of six the last two are lost. The min matters for
  // shorter lists, as first() with a count beyond the size is undefined.
  for (const auto& [key, value] : std::span(*parameters).first(std::min(kMaxParameters, parameters->size()))) {
    name += fmt::format(":{}_{}", key, ValueText(value));
  }
  return name;
}

}  // namespace

KovAnalyticsConnectorBase::KovAnalyticsConnectorBase(std::string_view connectorName) : _connectorName(connectorName) {
  // Subscribes instead of calling, because InitializeConnector is still pure virtual while the
  // base is being constructed.
  KovAnalyticsController::AnalyticsControllerInitialized().Add(this, &KovAnalyticsConnectorBase::InitializeConnector);
}

void KovAnalyticsConnectorBase::Listen() {
  kLog.Debug(fmt::format("Connector for {} initializing.", _connectorName));
  KovAnalyticsController::ReportSent().Add(this, &KovAnalyticsConnectorBase::Report);
  kLog.Debug(fmt::format("{} Connector listening...", _connectorName));
}

// The value to sum stops here; neither service receives it.
void KovAnalyticsConnectorBase::Report(const std::string& eventName, std::optional<float> /*valueToSum*/,
                                       const EventParameters& parameters) {
  kLog.Debug(fmt::format("Trying to send custom event report with {}", _connectorName));
  Send(eventName, parameters);
}

void KovOrrinAnalyticsConnector::InitializeConnector() {
  if (_service->IsEnabled()) {
    Listen();
  } else {
    kLog.Error("ORRIN ANALYTICS IS DISABLED! ENABLE IT!");
  }
}

void KovOrrinAnalyticsConnector::Send(const std::string& eventName, const EventParameters& parameters) {
  kLog.Debug("Orrin Analytics sending new Custom Event");
  _service->SendCustomEvent(eventName, parameters);
}

void KovDesignAnalyticsConnector::InitializeConnector() {
  // Listening before the handshake lets early events reach Send, where they wait at the gate.
  Listen();
  kLog.Debug("Waiting for Kovrin GM to initialize.");
  KovGm::DoAfterInitialized({this, &KovDesignAnalyticsConnector::StartSdk});
}

void KovDesignAnalyticsConnector::StartSdk() {
  kLog.Debug("Kovrin GM initialized. Initializing the SDK.");
  _sdk->SetCustomUserId(std::to_string(KovGm::PlayerId()));
  kLog.Debug("Starting  to initialize the SDK");
  kLog.Debug("Initializing the design-event SDK");
  _sdk->Initialize();
  // Opened last, since the events it lets through need the id set and the SDK initialised.
  _sdkStarted.Open();
}

void KovDesignAnalyticsConnector::Send(const std::string& eventName, const EventParameters& parameters) {
  // The name is built now and captured by value, since the referenced arguments may be gone when
  // the gate opens.
  const auto send = [this, name = MapDictionaryToHierarchyString(eventName, parameters)] {
    kLog.Debug("Design Analytics sending New Design Event");
    _sdk->SendDesignEvent(name);
  };
  _sdkStarted.Do({this, send});
}

}  // namespace gm_client
