/*
 * Starts the attribution SDK, turns its callbacks into stored conversion data and an attribution
 * status, and passes the game's events on to it. Start runs StartSdk at once but leaves the first
 * session report until the client has initialized. Conversion data arrives in OnConversionData,
 * which stores a filtered copy on a first launch and hands the status to SetAttribution, which
 * tells the listeners. Consent events wait for the handshake, because they carry the A/B
 * assignment, and then go out through Report like the rest.
 */
#include "gm_client/connectors/kov_gm_attribution_controller.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/application.h"
#include "foundation/device/device_utility.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "gm_client/hub/kov_gm_helper.h"
#include "gm_client/reporting/kov_gm_reporting.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovGmAttributionController", foundation::DebugLevels::Debug);

constexpr std::string_view kInstallIdKey = "appsFlyerId";

/// Members of the conversion data that are never stored or uploaded.
constexpr auto kExcludedFields = std::to_array<std::string_view>(
    {"click_time", "is_branded_link", "ts", "agency", "http_referrer", "af_cpi", "cost_cents_USD", "is_universal_link",
     "install_time", "iscache", "af_click_lookback", "af_r", "clickid", "is_first_launch", "redirect_response_data",
     "orig_cost", "match_type", "retargeting_conversion_type", "af_message"});

/// What the game-management service is to get of the conversion data.
Json Filtered(const Json& conversion, const std::string& installId) {
  // The data's own id is kept only if it is a string. A member of that name with another type is
  // dropped below and replaced by installId. With installId "local", the members af_status and ts
  // become af_status and appsFlyerId, the latter holding "local".
  const bool hasInstallId = conversion[kInstallIdKey].As<std::string>().has_value();
  Json::Object kept;
  for (const Json::Member& member : conversion.Members()) {
    const bool isExcluded = std::ranges::find(kExcludedFields, member.name) != kExcludedFields.end();
    if (!isExcluded && (hasInstallId || member.name != kInstallIdKey)) kept.push_back(member);
  }
  if (!hasInstallId) kept.push_back({std::string(kInstallIdKey), installId});
  return kept;
}

}  // namespace

void KovGmAttributionController::Start() {
  Object().SetPersistent();
  // Only an open decision needs the handler, since a settled one has no change left to report.
  // IsAuthorizationNeeded returns false on this host, so the subscription is not made here.
  if (KovGmIDFAController::IsAuthorizationNeeded() &&
      KovGmIDFAController::AuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
    KovGmIDFAController::AuthorizationStatusChanged().Add(this,
                                                          &KovGmAttributionController::OnAuthorizationStatusChanged);
  }
  StartSdk();
  // ReportFirstSession reads KovGm::Config(), which throws while there is no configuration, so it
  // is queued and not called here.
  KovGmControllerBase::DoAfterInitialized({this, &KovGmAttributionController::ReportFirstSession});
}

void KovGmAttributionController::StartSdk() {
  AttributionSdk& sdk = *_fields.sdk;
  sdk.SetDebugMode(false);
  sdk.StartAdRevenue();
  const std::string deviceId = foundation::GetDeviceUniqueId();
  kLog.Debug(fmt::format("Device ID: {}", Masked(deviceId)), "Attribution Start");
  sdk.SetCustomerUserId(deviceId);
  if (Application::Identifier().empty()) {
    kLog.Warning("Attribution cannot be initialized since the application has no identifier.");
  } else {
    sdk.SetCollectDeviceId(true);
    sdk.Initialize(_fields.developerKey, Application::Identifier(), this);
  }
  sdk.Start();
}

void KovGmAttributionController::ReportFirstSession() {
  if (!KovGm::Config().IsFirstSession()) return;
  kLog.Debug("Sending first session report...");
  Report("FirstSession", {{"Source", KovGmConfig::GetNonEmptyRefSource()}});
  kLog.Debug("First session report sent!");
}

void KovGmAttributionController::Report(const std::string& eventName, const EventValues& eventValues) {
  _fields.sdk->SendEvent(eventName, eventValues);
}

void KovGmAttributionController::SendLevelReachedEvent(int levelReached) {
  kLog.Debug(fmt::format("Sending level reached event: {}", levelReached));
  // The level is part of the name and there are no values: level 12 is sent as level_reached_12.
  Report(fmt::format("level_reached_{}", levelReached));
}

std::string KovGmAttributionController::DictToStr(const EventValues& dictionary) {
  Json::Object members;
  for (const auto& [name, value] : dictionary) members.push_back({name, value});
  return Json(std::move(members)).Text();
}

void KovGmAttributionController::OnConversionData(const std::string& data) {
  const std::string installId = _fields.sdk->InstallId();
  kLog.Debug("didReceiveConversionData", Masked(data));
  kLog.Debug(fmt::format("InstallId: {}", Masked(installId)));

  const Json conversion = ParseObject(data);
  // Leaves before SetAttribution, so the earlier status stays and DeeplinkCheckCompleted is not
  // raised.
  if (conversion.IsNull()) return OnConversionDataFailed("The data is no JSON object");
  // A missing flag counts as a later launch, which keeps the data stored by the first one.
  if (conversion["is_first_launch"].As<bool>().value_or(false)) {
    kLog.Debug("First Launch, writing conversion data");
    KovGmConfig::kConversionData.Set(Filtered(conversion, installId).Text());
  }
  // Runs whenever data comes, not only on a first launch. A missing af_status becomes an empty
  // string, which IsDeeplinkSession counts as a deeplink.
  SetAttribution(conversion["af_status"].As<std::string>().value_or(""));
}

void KovGmAttributionController::SetAttribution(std::string status) {
  _status = std::move(status);
  kLog.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
  if (KovGmConfig::kIsAttributionUpdated.Get()) {
    kLog.Debug("Attribution is ALREADY updated!");
  } else {
    KovGm::DoAfterInitialized({this, [] { KovGm::Reporting().UpdatePlayerAttribution(); }});
  }
  // Set before the event, so a listener that asks IsDeeplinkCheckCompleted gets true. The event
  // tells only whether there was a status: "Organic" gives true although it is no deeplink.
  _isDeeplinkCheckCompleted = true;
  _deeplinkCheckCompleted.Invoke(!_status.empty());
}

void KovGmAttributionController::OnConversionDataFailed(const std::string& error) {
  kLog.Debug("didReceiveConversionDataWithError", error);
}

void KovGmAttributionController::OnAppOpenAttribution(const std::string& data) {
  kLog.Debug("onAppOpenAttribution", Masked(data));
}

void KovGmAttributionController::OnAppOpenAttributionFailed(const std::string& error) {
  kLog.Debug("onAppOpenAttributionFailure", error);
}

void KovGmAttributionController::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count) {
  // Kept because OnAuthorizationStatusChanged gets only the status, yet its event reports the
  // prompt's details as well.
  _prompt = {atStart, isInitial, count};
  ReportAuthorizationEvent("Initiated");
}

void KovGmAttributionController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
  kLog.Debug("Report Authorization status: ", NameOf(status));
  ReportAuthorizationEvent(NameOf(status));
}

void KovGmAttributionController::ReportAuthorizationEvent(std::string_view decision) {
  // The view may point to text that is gone when the handshake completes, so the action owns a
  // copy. The prompt's details are not copied: they are read when the event is sent.
  KovGm::DoAfterInitialized({this, [this, result = std::string(decision)] { SendAuthorizationEvent(result); }});
}

void KovGmAttributionController::SendAuthorizationEvent(const std::string& decision) {
  const EventValues values{
      {"AbTestId", std::to_string(KovGm::Config().AbTestId())},
      {"AbTestGroup", std::to_string(KovGm::Config().AbTestGroup())},
      {"Result", decision},
      {"AtStart", ValueText(_prompt.atStart)},
      {"IsInitial", ValueText(_prompt.isInitial)},
      {"Count", std::to_string(_prompt.count)},
  };
  std::string line = "ATTNativeOverlay event Reported!";
  for (const auto& [name, value] : values) line += fmt::format("\n{}: {}", name, value);
  kLog.Debug(line);
  Report("ATTNativeOverlay", values);
}

}  // namespace gm_client
