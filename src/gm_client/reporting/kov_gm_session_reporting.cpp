/*
 * Measures play time and delivers it with the ad impressions as session records. The stopwatch
 * runs in stretches; each reported stretch is added to a stored duration, which PackRecord turns
 * into a queued record. Upload sends the whole queue, OnDelivered moves its keys to a second list,
 * and a second request tells the server which keys arrived before they are forgotten. A 30 second
 * interval drives this while no upload is pending. With legacy marketing enabled, one plain
 * request replaces the queue.
 */
#include "gm_client/reporting/kov_gm_session_reporting.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/saturating_add.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/hub/form_post.h"
#include "gm_client/hub/kov_gm_controller.h"

namespace gm_client {
namespace {

using foundation::CoroutineController;

constexpr foundation::KovLog kLog("KovGmSessionReporting", foundation::DebugLevels::Debug);

constexpr float kSendInterval = 30;

/// Seconds that are in no record yet.
constexpr StoredValue<int> kDuration("gmSessionDuration");
constexpr StoredValue<std::string> kQueue("gmSentImpressionData");
/// Of the records that were delivered and not yet acknowledged, joined by commas.
constexpr StoredValue<std::string> kDeliveredKeys("gmUpdatedSessionDataKeys");

void AddDuration(int seconds) { kDuration.Set(SaturatingAdd(kDuration.Get(), seconds)); }

bool RequireDuration() {
  // A stretch of 0.4 seconds rounds to 0, so a report can get here with nothing to send.
  if (kDuration.Get() <= 0) kLog.Error("Duration can NOT be lower than 1!");
  return kDuration.Get() > 0;
}

std::string NewRecordKey() {
  const auto now = std::chrono::floor<std::chrono::seconds>(KovGm::ServerTimeNow());
  return fmt::format("{}_{}", KovGm::PlayerId(), now.time_since_epoch().count());
}

/// Keys are only ever appended, so those that came while the request was under way follow the acknowledged ones.
void ForgetKeys(std::string_view acknowledged) {
  kLog.Debug("UpdateSessionDataSuccess successful");
  // The extra 1 takes the comma. With "a,b" acknowledged and "a,b,c" stored, 4 characters go and
  // "c" remains; with only "a,b" stored, erase stops at the end and leaves nothing.
  kDeliveredKeys.Set(kDeliveredKeys.Get().erase(0, acknowledged.size() + 1));
}

}  // namespace

KovGmSessionReporting::KovGmSessionReporting() : _ads(kLog) {
  KovGmIDFAController::IDFANativeUiAuthorizationInitiated().Add(
      this, &KovGmSessionReporting::OnIDFANativeUiAuthorizationInitiated);
  // The status itself does not matter here: the call restarts a stopwatch that the native prompt
  // stopped, and does nothing if it is running.
  KovGmIDFAController::AuthorizationStatusChanged().Add(this, [this] { HandleTimerAndReportSession(false); });
  KovGmControllerBase::DoAfterInitialized({this, &KovGmSessionReporting::OnControllerInitialized});
  KovGm::DoAfterInitialized({this, &KovGmSessionReporting::OnHandshake});
}

void KovGmSessionReporting::OnControllerInitialized() {
  KovGmControllerBase::PauseStateChanged().Add(this, &KovGmSessionReporting::HandleTimerAndReportSession);
  KovGmControllerBase::FocusStateChanged().Add(this, &KovGmSessionReporting::OnFocusStateChanged);
  KovGmControllerBase::ApplicationQuit().Add(this, &KovGmSessionReporting::OnApplicationQuit);
  _stopwatch.Start();
}

void KovGmSessionReporting::OnHandshake() {
  if (KovGm::GameSettings().legacyMarketingEnabled) return;
  // Sends what an earlier run left in the queue or in the stored duration. The false lets it pass
  // with a duration of 0.
  ReportSession(0, false);
  StartIntervalRoutine();
}

void KovGmSessionReporting::OnApplicationQuit() {
  // A window closes without a pause before it. There is no time left for a request, so the next start sends it.
  if (_stopwatch.IsRunning()) AddDuration(EndStretch());
}

void KovGmSessionReporting::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool /*isInitial*/, int /*count*/) {
  if (atStart) _stopwatch.Stop();
}

void KovGmSessionReporting::HandleTimerAndReportSession(bool shouldStop) {
  // Only a change of state acts: a second stop signal finds the stopwatch halted and counts
  // nothing twice, and a second resume does not reset a running stretch.
  if (_stopwatch.IsRunning()) {
    if (shouldStop) ReportSession(EndStretch(), true);
  } else if (!shouldStop) {
    RestartTimer();
  }
}

void KovGmSessionReporting::RestartTimer() {
  _stopwatch.Reset();
  _stopwatch.Start();
}

int KovGmSessionReporting::EndStretch() {
  _stopwatch.Stop();
  return RoundToInt(_stopwatch.ElapsedSeconds());
}

void KovGmSessionReporting::ReportSession(int duration, bool updateDuration) {
  // Added before the early returns below, so a stretch that ends before the handshake or during an
  // upload is kept for a later report.
  if (updateDuration) AddDuration(duration);
  if (!KovGm::IsInitialized()) return;
  if (KovGm::GameSettings().legacyMarketingEnabled) return ReportSessionForLegacyMarketing();
  if (_isSessionDataUpdateInProgress) return kLog.Error("Task Is Already Running!");
  ReportSessionForImpressionBasedMarketing(updateDuration);
}

void KovGmSessionReporting::ReportSessionForLegacyMarketing() {
  if (!RequireDuration()) return;
  // The duration is read into the form before ClearImpressionData sets it to 0.
  HttpForm form = KovGm::CreatePlayerRequest().Add("duration", kDuration.Get());
  _ads.MoveTalliesTo(form);
  ClearImpressionData();
  StartRoutine(this, Post(kLog, {.path = "/updateSession", .form = std::move(form), .isAccepted = IsNotChecked}));
}

void KovGmSessionReporting::ReportSessionForImpressionBasedMarketing(bool updateDuration) {
  // Starts and retries pass false, because the queue may hold records even when no new seconds
  // have come in.
  if (updateDuration && !RequireDuration()) return;
  // Only a delivery starts it again: until then the retries do its work.
  StopIntervalRoutine();
  const SentSessionDataContainer queue = PackRecord();
  // With nothing to upload, no delivery will follow to restart the interval, so it is done here.
  if (queue.records.empty()) {
    StartIntervalRoutine();
  } else {
    Upload(queue);
  }
}

SentSessionDataContainer KovGmSessionReporting::PackRecord() {
  auto queue = ReadRecord<SentSessionDataContainer>(kQueue, kLog);
  // Nothing new to pack, but earlier undelivered records still go out.
  if (kDuration.Get() <= 0 && !_ads.HasImpressions()) return queue;

  const SentSessionData record{NewRecordKey(), kDuration.Get(), _ads.ImpressionText()};
  kLog.Debug(fmt::format("NewSessionData: Duration: {}, ImpressionData: {} ", record.duration, record.impressionData));
  queue.records.push_back(record);
  // The queue is written before the counters are cleared, so the seconds and impressions are not
  // missing from both in between.
  kQueue.Set(ToJsonText(queue));
  ClearImpressionData();
  return queue;
}

void KovGmSessionReporting::ClearImpressionData() {
  _ads.ClearImpressions();
  kDuration.Set(0);
}

void KovGmSessionReporting::Upload(const SentSessionDataContainer& queue) {
  kLog.Debug("Sending Session Data:\n" + kQueue.Get());
  // Lowered again by OnDelivered or onFailed. The retry goes through ReportSession, which turns
  // back while the flag is up, so a failure must lower it first.
  _isSessionDataUpdateInProgress = true;
  FormPost post{
      .path = "/updateSessionData",
      .form = KovGm::CreatePlayerRequest().Add("sessionData", kQueue.Get()),
      .timeout = FormPost::kShortTimeout,
      .isAccepted = HasOkStatus,
      .onAccepted = {this, [this, queue](const HttpResponse&) { OnDelivered(queue); }},
      .failure = "ReportSessionForNewMarketing FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
      .onFailed = {this, [this] { _isSessionDataUpdateInProgress = false; }},
      .retry = {this, [this] { ReportSession(0, false); }},
      .retryOptions = {.key = "RetrySessionData"},
  };
  // Not through the routine service, which would wait for a frame that a paused game does not run.
  StartRoutine(this, Post(kLog, std::move(post)));
}

void KovGmSessionReporting::OnDelivered(const SentSessionDataContainer& queue) {
  _isSessionDataUpdateInProgress = false;
  // The whole queue can be emptied, because no record is packed while the upload flag is up: what
  // is stored is what was sent.
  kQueue.Set("{}");
  std::string keys = kDeliveredKeys.Get();
  // With "a" stored, records b and c give "a,b,c"; an empty list gets no leading comma, which
  // ForgetKeys relies on when it cuts from the front.
  for (const SentSessionData& record : queue.records) keys += (keys.empty() ? "" : ",") + record.key;
  // Must come before the notification, which reads the keys from storage.
  kDeliveredKeys.Set(keys);
  NotifyServerWithKeys();
  StartIntervalRoutine();
}

void KovGmSessionReporting::NotifyServerWithKeys() {
  if (kDeliveredKeys.Get().empty()) return kLog.Error("No keys to notify server!", "NotifyServer");
  CoroutineController::StartCoroutine(this, NotifyServerRoutine());
}

Routine KovGmSessionReporting::NotifyServerRoutine() {
  // The copy that is sent is also the one handed to ForgetKeys, so keys added during the request
  // are not dropped.
  const std::string keys = kDeliveredKeys.Get();
  kLog.Debug("Sending UpdateSessionDataSuccess with: " + keys);
  FormPost post{
      .path = "/updateSessionDataSuccess",
      .form = KovGm::CreateRequest().Add("keys", keys),
      .timeout = FormPost::kShortTimeout,
      .isAccepted = HasOkStatus,
      .onAccepted = {this, [keys](const HttpResponse&) { ForgetKeys(keys); }},
      .failure = "NotifyServer FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
      .retry = {this, &KovGmSessionReporting::NotifyServerWithKeys},
      .retryOptions = {.key = "RetrySessionSuccess"},
  };
  co_await Post(kLog, std::move(post));
}

void KovGmSessionReporting::StartIntervalRoutine() {
  CoroutineController::StartCoroutine(this, SendSessionDataInInterval(), {.overrideIfExists = true});
}

void KovGmSessionReporting::StopIntervalRoutine() {
  // Made only to identify the running interval to the controller.
  const Routine interval = SendSessionDataInInterval();
  if (CoroutineController::IsCoroutineRunning(interval)) CoroutineController::StopCoroutine(interval);
}

Routine KovGmSessionReporting::SendSessionDataInInterval() {
  for (;;) {
    co_await Seconds(kSendInterval);
    kLog.Debug("Interval arrived. Send Session Data!");
    // While the stopwatch is halted there is no stretch to report, so the loop waits for another
    // interval.
    if (!_stopwatch.IsRunning()) continue;
    ReportSession(EndStretch(), true);
    // EndStretch has halted the stopwatch; the next stretch begins from 0, so no second is counted
    // twice.
    RestartTimer();
  }
}

}  // namespace gm_client
