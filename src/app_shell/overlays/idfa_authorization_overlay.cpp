/*
 * Counts each showing, lets the player choose, and reports the choice to analytics and
 * attribution. `Open` ties the button handlers, the status subscription and the glow to
 * `_listening`, which `Close` renews. Allow requests authorization and leaves the overlay open
 * until the status event closes it, while Later closes it directly and runs the callback.
 */
#include "app_shell/overlays/idfa_authorization_overlay.h"

#include <fmt/format.h>

#include "engine/core/saturating_add.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/core/kov_log.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/connectors/kov_gm_attribution_controller.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/hub/kov_gm.h"

namespace app_shell {
namespace {

using gm_client::KovGm;
using gm_client::KovGmIDFAController;

constexpr foundation::KovLog kLog("IDFAAuthorizationOverlay", foundation::DebugLevels::Debug);
constexpr std::string_view kTotalShowCountKey = "attOverlayTotalShowCountKey";

void Report(const std::string& decision, bool openedAtStart, bool isInitial, int count) {
  constexpr const char* kEvent = "ATTCustomOverlay";
  const int testId = KovGm::Config().AbTestId();
  const int testGroup = KovGm::Config().AbTestGroup();
  const std::string atStart = openedAtStart ? "True" : "False";
  const std::string initial = isInitial ? "True" : "False";
  const std::string line = fmt::format(
      "ATTCustomOverlay event Reported!\nAbTestId: {}\nAbTestGroup: {}\nResult: {}\nAtStart: {}\nIsInitial: {}\n"
      "ShowCount: {}",
      testId, testGroup, decision, atStart, initial, count);

  kLog.Debug(line);
  gm_client::KovAnalyticsController::Report(kEvent, {},
                                            Json::Object{{"AbTestId", testId},
                                                         {"AbTestGroup", testGroup},
                                                         {"Result", decision},
                                                         {"AtStart", atStart},
                                                         {"IsInitial", initial},
                                                         {"Count", count}});
  kLog.Debug(line);
  // The numbers go out as text here, while analytics gets them as JSON integers.
  gm_client::KovGmAttributionController::Instance()->Report(kEvent, {{"AbTestId", std::to_string(testId)},
                                                                     {"AbTestGroup", std::to_string(testGroup)},
                                                                     {"Result", decision},
                                                                     {"AtStart", atStart},
                                                                     {"IsInitial", initial},
                                                                     {"Count", std::to_string(count)}});
}

}  // namespace

void IDFAAuthorizationOverlay::Open(const std::shared_ptr<OverlayParams>& overlayParams) {
  constexpr float kGlowSeconds = 0.6f;
  const auto request = std::dynamic_pointer_cast<IDFAAuthorizationOverlayParams>(overlayParams);
  // Params of another type fall back to false for both flags.
  _request = request ? *request : IDFAAuthorizationOverlayParams();
  // Counted before the player answers, so the report includes the current showing: a stored 4
  // becomes 5, and 5 is reported. At the largest int the count stays put.
  Preferences::Set(kTotalShowCountKey, SaturatingAdd(Preferences::Get<int>(kTotalShowCountKey), 1));
  // Drops what an earlier opening subscribed; otherwise one click could be handled twice.
  _listening.Renew();
  KovGmIDFAController::AuthorizationStatusChanged().Add(_listening, [this] { CloseOverlay(); });
  OverlayView::Open(overlayParams);

  _fields.laterButton->Clicked().Add(_listening, [this] { LaterClicked(); });
  _fields.allowButton->Clicked().Add(_listening, [this] { AllowClicked(); });
  // The previous answer left both buttons disabled.
  ToggleDecisionButtonSet(true);
  _fields.headerText->SetText(_headerString.Value());
  _fields.descriptionText->SetText(_descriptionString.Value());
  // Repeats without end, so `StopGlow` has to kill it.
  tween::Fade(_listening, _fields.glowImage, 0, kGlowSeconds).SetLoops(Tween::kForever, Loop::BackAndForth);
}

void IDFAAuthorizationOverlay::Close() {
  // From here on neither a click nor a status change reaches this opening.
  _listening.Renew();
  OverlayView::Close();
  StopGlow();
}

void IDFAAuthorizationOverlay::AllowClicked() {
  StopGlow();
  // Both buttons go dead, so one opening yields at most one answer.
  ToggleDecisionButtonSet(false);
  ReportDecision("Allow");
  KovGmIDFAController::RequestAuthorization(_request.openedAtStart, _request.isInitial);
}

void IDFAAuthorizationOverlay::LaterClicked() {
  ToggleDecisionButtonSet(false);
  ReportDecision("Later");
  // No authorization is requested on this path, so the overlay cannot rely on the status event to
  // close it.
  CloseOverlay();
  KovGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::ReportDecision(std::string_view decision) const {
  // The values are copied now because the report may run later, when another opening could have
  // changed `_request` and the stored count.
  KovGm::DoAfterInitialized(
      {this, [decision = std::string(decision), atStart = _request.openedAtStart, isInitial = _request.isInitial,
              count = Preferences::Get<int>(kTotalShowCountKey)] { Report(decision, atStart, isInitial, count); }});
}

void IDFAAuthorizationOverlay::ToggleDecisionButtonSet(bool isEnabled) const {
  _fields.laterButton->SetInteractable(isEnabled);
  _fields.allowButton->SetInteractable(isEnabled);
}

void IDFAAuthorizationOverlay::StopGlow() const {
  tween::Kill(_fields.glowImage);
  // The tween may be killed at any point of its fade, so the image is put back to full opacity.
  _fields.glowImage->SetColor(_fields.glowImage->GetColor().WithAlpha(1));
}

}  // namespace app_shell
