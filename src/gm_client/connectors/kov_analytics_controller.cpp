/*
 * Creates the connectors and broadcasts the game's events to them. Report only raises a static
 * event, so callers need no controller instance, and the connectors pick it up once Awake has
 * announced the initialisation. A stored flag keeps the first completed level from being reported
 * twice.
 */
#include "gm_client/connectors/kov_analytics_controller.h"

#include "engine/core/class_state.h"
#include "engine/scene/scene_object.h"
#include "gm_client/hub/kov_gm.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovAnalyticsController", foundation::DebugLevels::Debug);

constexpr StoredValue<bool> kFirstLevelCompleted("gmFirstLevelCompleted");
/// Where earlier versions noted the same; only its presence counts.
constexpr StoredValue<int> kOlderFirstLevelCompleted("facebookFirstLevelCompleted");

struct State {
  Event<const std::string&, std::optional<float>, const EventParameters&> reportSent;
  Event<> initialized;
};

void ReportFirstOpen() {
  if (KovGm::Config().IsFirstSession()) KovAnalyticsController::Report("FirstOpen");
}

}  // namespace

void KovAnalyticsController::Awake() {
  Object().SetPersistent();
  _connectors.push_back(std::make_unique<KovOrrinAnalyticsConnector>(_fields.customEvents));
  _connectors.push_back(std::make_unique<KovDesignAnalyticsConnector>(_fields.designEvents));

  kLog.Debug("Initializing the controller.");
  // Carries the older note over, so that an install that has already completed the level does not
  // report it again.
  if (kOlderFirstLevelCompleted.Exists()) {
    kLog.Debug("Replacing the older level completed key.");
    kFirstLevelCompleted.Set(true);
  }
  // The connectors must exist by now: they subscribe in their constructors and would miss an
  // earlier call.
  AnalyticsControllerInitialized().Invoke();
  // Comes after the announcement, so that the connectors are already listening when FirstOpen is
  // reported.
  KovGm::DoAfterInitialized({this, ReportFirstOpen});
}

void KovAnalyticsController::Report(const std::string& eventName, std::optional<float> valueToSum,
                                    const EventParameters& parameters) {
  ReportSent().Invoke(eventName, valueToSum, parameters);
}

void KovAnalyticsController::ReportFirstLevelCompleted() {
  if (kFirstLevelCompleted.Get()) return;
  // Set before reporting, so a listener that calls back in finds the flag and stops.
  kFirstLevelCompleted.Set(true);
  Report("FirstLevelCompleted");
}

Event<const std::string&, std::optional<float>, const EventParameters&>& KovAnalyticsController::ReportSent() {
  return ClassState<State>().reportSent;
}

Event<>& KovAnalyticsController::AnalyticsControllerInitialized() { return ClassState<State>().initialized; }

}  // namespace gm_client
