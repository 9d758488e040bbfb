#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gm_client/connectors/kov_analytics_connectors.h"
#include "gm_client/layer.h"

namespace gm_client {

/// The one way in which the game reports an event to every analytics service.
class KovAnalyticsController final : public Component {
 public:
  struct Fields {
    std::shared_ptr<CustomEventService> customEvents = MakeLocalCustomEventService();
    std::shared_ptr<DesignEventSdk> designEvents = MakeLocalDesignEventSdk();
  };

  explicit KovAnalyticsController(Fields fields) : _fields(std::move(fields)) {}

  /// `Report("Purchase", {}, Json::Object{{"Item", "Giant"}, {"Cost", 50}})`. Lost until the component has woken.
  static void Report(const std::string& eventName, std::optional<float> valueToSum = {},
                     const EventParameters& parameters = {});
  /// Reports once for each install.
  static void ReportFirstLevelCompleted();

  bool IsCustomEventServiceEnabled() const { return _fields.customEvents->IsEnabled(); }

  static Event<const std::string&, std::optional<float>, const EventParameters&>& ReportSent();
  static Event<>& AnalyticsControllerInitialized();

 private:
  void Awake() override;

  Fields _fields;
  std::vector<std::unique_ptr<KovAnalyticsConnectorBase>> _connectors;
};

}  // namespace gm_client
