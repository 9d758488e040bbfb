/*
 * Merges finished steps by key, stores them and uploads them as one JSON array. The coroutine key
 * kSendKey marks an upload under way: until it ends, _finished is what was sent and new steps
 * collect in _waiting. A handled reply clears _finished and a failed one keeps it, and in both
 * cases the waiting steps are then merged in for the next upload. Storage holds the union of both,
 * so a restart in between loses neither.
 */
#include "gm_client/progress/progress_outbox.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/saturating_add.h"
#include "gm_client/hub/form_post.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {
namespace {

using foundation::CoroutineController;

constexpr StoredValue<std::string> kStoredSteps("gmPlayerProgress");
constexpr std::string_view kSendKey = "gmSendProgress";
constexpr std::chrono::seconds kTimeout{30};
constexpr std::string_view kRejected = "UpdatePlayerProgress REJECTED! responseCode: {0} errorCode: {2}";

// Two failed tries at L003, of 40 s and 25 s, share the key "L0030" and become one entry with a
// count of 2 and 65 s.
void Merge(ProgressDictionary& steps, const PlayerProgress& step) {
  if (PlayerProgress* entry = steps.TryGetValue(step.Key())) {
    entry->stepCount = SaturatingAdd(entry->stepCount, step.stepCount);
    entry->stepDuration = SaturatingAdd(entry->stepDuration, step.stepDuration);
  } else {
    steps.Add(step.Key(), step);
  }
}

std::string ArrayText(const ProgressDictionary& steps) {
  Json::Array items;
  for (const auto& [key, step] : steps) items.push_back(ToJson(step));
  return Json(std::move(items)).Text();
}

/// Any verdict of the service's own is final, whatever the status, but for -1: its request to try again.
bool IsHandled(const HttpResponse& response) {
  constexpr int kTryAgain = -1;
  Json reply;
  // GetServerResult has to run first, as it fills the reply that is read next. A missing or
  // unreadable code counts as -1 and so leads to a retry, while an error status with a code such
  // as 5 counts as handled.
  return GetServerResult(response.text, reply) ||
         ReadNumber<int>(reply[kReturnCodeKey]).value_or(kTryAgain) != kTryAgain;
}

}  // namespace

ProgressOutbox::ProgressOutbox(Action onTrackingOff)
    : _onTrackingOff(std::move(onTrackingOff)), _finished(ReadRecord<ProgressDictionary>(kStoredSteps, kHubLog)) {
  if (_finished.Count() > 0) SendProgress();
}

void ProgressOutbox::Add(std::span<const PlayerProgress> steps) {
  if (CoroutineController::IsCoroutineRunning(kSendKey)) {
    // Merged into _finished now, these steps would be cleared by OnHandled without having been
    // sent.
    _waiting.insert(_waiting.end(), steps.begin(), steps.end());
  } else {
    for (const PlayerProgress& step : steps) Merge(_finished, step);
    SendProgress();
  }
  // Comes last, so that it stores whatever state the branch above has left.
  SaveProgress();
}

void ProgressOutbox::SendProgress() {
  if (_finished.Count() == 0) return kHubLog.Error("PlayerProgressCollection is EMPTY", "SendProgress");
  CoroutineController::StartCoroutine(this, SendProgressRoutine(), {.key = kSendKey});
}

Routine ProgressOutbox::SendProgressRoutine() {
  if (!KovGm::IsInitialized()) co_return WaitForHandshake();
  if (!KovGm::GameSettings().trackProgress) co_return Discard();

  kHubLog.Debug("Sending UpdatePlayerProgress request");
  FormPost post{
      .path = "/updatePlayerProgress",
      .form = KovGm::CreatePlayerRequest().Add("progress", ArrayText(_finished)),
      .timeout = kTimeout,
      .isAccepted = IsHandled,
      .onAccepted = {this, &ProgressOutbox::OnHandled},
      .failure = kRejected,
      .onFailed = {this, &ProgressOutbox::MergeWaiting},
      .retry = {this, &ProgressOutbox::SendProgress},
      .retryOptions = {.key = "gmRetrySendProgress", .overrideIfExists = true},
  };
  co_await Post(kHubLog, std::move(post));
}

void ProgressOutbox::WaitForHandshake() {
  kHubLog.Error("KovGm is NOT Initialized yet!");
  MergeWaiting();
  // The flag lets only the first call register, however many sends are tried before the handshake.
  if (!std::exchange(_isWaitingForHandshake, true)) KovGm::DoAfterInitialized({this, &ProgressOutbox::SendProgress});
}

void ProgressOutbox::Discard() {
  kHubLog.Error("Player Progress is disabled in GM. Please enable it.");
  _finished.Clear();
  _waiting.clear();
  // With both collections empty, this deletes the stored copy.
  SaveProgress();
  _onTrackingOff();
}

void ProgressOutbox::OnHandled(const HttpResponse& response) {
  if (!response.IsOk()) kHubLog.Error(fmt::format(kRejected, response.status, response.error, response.text));
  _finished.Clear();
  MergeWaiting();
  SaveProgress();
  // A send is refused while kSendKey is held, so the next one is put off until this upload has
  // ended.
  if (_finished.Count() > 0) CoroutineController::DoAfterFixedUpdate({this, &ProgressOutbox::SendProgress});
}

void ProgressOutbox::MergeWaiting() {
  for (const PlayerProgress& step : std::exchange(_waiting, {})) {
    kHubLog.Debug(fmt::format("Adding Waiting Progress: {} to Finalized Dictionary", step.Key()));
    Merge(_finished, step);
  }
}

void ProgressOutbox::SaveProgress() const {
  // Works on a copy, because _finished must keep matching what the upload under way has sent.
  ProgressDictionary all = _finished;
  for (const PlayerProgress& step : _waiting) Merge(all, step);
  if (all.Count() > 0) {
    kStoredSteps.Set(ToJsonText(all));
  } else {
    kStoredSteps.Delete();
  }
}

}  // namespace gm_client
