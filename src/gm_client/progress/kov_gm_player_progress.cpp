/*
 * Keeps a stopwatch for each running step in _running and moves a step to the outbox when it is
 * stopped. Calls by level are checked and turned into step names, and the overloads that take a
 * name do the work. Pause, focus and quit events stop or restart the stopwatches together, and in
 * persistent mode pausing also writes the steps to storage. The outbox calls back into
 * DiscardAllProgresses when the service has tracking switched off.
 */
#include "gm_client/progress/kov_gm_player_progress.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/saturating_add.h"
#include "gm_client/hub/kov_gm_controller.h"

namespace gm_client {
namespace {

constexpr const char* kGameStart = "GameStart";

constexpr StoredValue<bool> kGameStartTracked("gmProgressGameStart");
constexpr StoredValue<int> kProgressLevel("gmProgressLevel");
constexpr StoredValue<std::string> kRunningSteps("gmNonFinalizedPlayerProgress");

struct PlayerProgressCollection {
  std::vector<PlayerProgress> progressList;

  static constexpr std::tuple kJsonFields{JsonField{"ProgressList", &PlayerProgressCollection::progressList}};
};

// Pads to three digits at least: 7 gives L007 and 1234 gives L1234.
std::string StepNameOf(int level) { return fmt::format("L{:03}", level); }

bool RequireLevel(int level) {
  if (level < 1) kHubLog.Error("Level can NOT be lower than 1!");
  return level >= 1;
}

bool RequireStatus(ProgressStatus status) {
  // The range test works because the values run from 0 to 2 without a gap. A number cast to the
  // enum, such as 3, is refused.
  if (status >= ProgressStatus::Failed && status <= ProgressStatus::FailedButAdvance) return true;
  kHubLog.Error(
      "Stop progress could not be initiated. Please send one of the following options as status parameter:\n"
      "- 0: Player failed the level.\n"
      "- 1: Player succeeded the level.\n"
      "- 2: Player failed the level, but still increase the player's level in GM.");
  return false;
}

}  // namespace

// _isPersistent and _running are declared before _outbox, so they already exist whenever the
// outbox runs its callback.
KovGmPlayerProgress::KovGmPlayerProgress(bool persistentProgressEnabled)
    : _isPersistent(persistentProgressEnabled), _outbox({this, &KovGmPlayerProgress::DiscardAllProgresses}) {
  KovGmControllerBase::PauseStateChanged().Add(this, &KovGmPlayerProgress::OnPauseStateChanged);
  KovGmControllerBase::FocusStateChanged().Add(this, [this](bool isFocused) { OnPauseStateChanged(!isFocused); });
  // A window closes without a pause before it.
  KovGmControllerBase::ApplicationQuit().Add(this, &KovGmPlayerProgress::PauseAllProgresses);

  // The stopwatch is not among the JSON fields, so a restored step brings only its banked seconds,
  // and new time is added to those.
  if (_isPersistent) _running = ReadRecord<ProgressDictionary>(kRunningSteps, kHubLog);
  if (!kGameStartTracked.Get()) StartProgress(kGameStart);
}

int KovGmPlayerProgress::ProgressLevel() { return kProgressLevel.Get(1); }

void KovGmPlayerProgress::StartProgress(int level) {
  if (!RequireLevel(level)) return;
  if (!kGameStartTracked.Get()) {
    // The flag is stored, so "GameStart" is closed by the first level ever started on the device
    // and not begun again on later starts.
    kGameStartTracked.Set(true);
    StopProgress(kGameStart, ProgressStatus::Succeeded);
  }
  StartProgress(StepNameOf(level));
}

void KovGmPlayerProgress::StartProgress(const std::string& stepName) {
  kHubLog.Debug("Progress Started: " + stepName);
  // In persistent mode a step that exists already, perhaps from an earlier run, is simply resumed.
  // Otherwise a second start is an error and leaves the step as it is.
  if (!_running.ContainsKey(stepName)) {
    _running.Add(stepName, {.stepName = stepName});
  } else if (!_isPersistent) {
    return kHubLog.Error(fmt::format("Same progress with key: {}is ALREADY being tracked!", stepName));
  }
  _running[stepName].Resume();
}

void KovGmPlayerProgress::StopProgress(int level, ProgressStatus status) {
  if (RequireStatus(status) && RequireLevel(level)) StopProgress(StepNameOf(level), status);
}

void KovGmPlayerProgress::StopProgress(const std::string& stepName, ProgressStatus status) {
  PlayerProgress* step = GetNonFinalizedProgress(stepName, "StopProgress");
  if (step == nullptr) return;
  kHubLog.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, static_cast<int>(status)));
  // FailedButAdvance is reported as 0, just like Failed. It differs only in raising the stored
  // level below.
  step->Finalize(status == ProgressStatus::Succeeded ? 1 : 0);
  // The pointer leads into _running, so the step is handed over before it is removed.
  SendProgress(*step);
  _running.Remove(stepName);
  // Or a crash would bring the step back, to be counted again.
  if (_isPersistent) StoreRunningSteps();

  const bool advances = status == ProgressStatus::Succeeded || status == ProgressStatus::FailedButAdvance;
  // A capital L anywhere in the name marks a level, which "GameStart" lacks. The counter rises
  // from its own value, whichever level was stopped: ending L003 while it stands at 5 gives 6.
  if (advances && stepName.find('L') != std::string::npos) kProgressLevel.Set(SaturatingAdd(ProgressLevel(), 1));
}

void KovGmPlayerProgress::PauseProgress(int level) {
  if (RequireLevel(level)) PauseProgress(StepNameOf(level));
}

void KovGmPlayerProgress::PauseProgress(const std::string& stepName) {
  if (PlayerProgress* step = GetNonFinalizedProgress(stepName, "PauseProgress")) step->Pause();
}

void KovGmPlayerProgress::ResumeProgress(int level) {
  if (RequireLevel(level)) ResumeProgress(StepNameOf(level));
}

void KovGmPlayerProgress::ResumeProgress(const std::string& stepName) {
  if (PlayerProgress* step = GetNonFinalizedProgress(stepName, "ResumeProgress")) step->Resume();
}

void KovGmPlayerProgress::SendProgress(std::string_view playerProgress) {
  const auto collection = FromJsonText<PlayerProgressCollection>(playerProgress, OnMismatch::Refuse);
  if (!collection) return kHubLog.Error("The progress text can not be read", "SendProgress");
  _outbox.Add(collection->progressList);
}

PlayerProgress* KovGmPlayerProgress::GetNonFinalizedProgress(const std::string& stepName, std::string_view caller) {
  // The pointer is good only until the step is removed from _running.
  if (PlayerProgress* step = _running.TryGetValue(stepName)) return step;
  const std::string error = fmt::format("Player progress with key {} does NOT exist!", stepName);
  kHubLog.Error(error, "GetNonFinalizedProgress");
  kHubLog.Error(error, caller);
  return nullptr;
}

void KovGmPlayerProgress::OnPauseStateChanged(bool isPaused) {
  if (isPaused) {
    PauseAllProgresses();
  } else {
    ResumeAllProgresses();
  }
}

void KovGmPlayerProgress::PauseAllProgresses() {
  if (_isPersistent) {
    // Banking comes before storing, since the stored text holds only stepDuration. Each bank
    // rounds to whole seconds, so two stretches of 2.4 s count as 2 + 2 = 4. A pause event and a
    // focus loss in a row do no harm, as the second finds a reset stopwatch.
    for (PlayerProgress& step : _running.Values()) step.SaveDuration();
    StoreRunningSteps();
  }
  for (PlayerProgress& step : _running.Values()) step.Pause();
}

void KovGmPlayerProgress::ResumeAllProgresses() {
  // Restarts each step in _running, including one that was paused through PauseProgress.
  for (PlayerProgress& step : _running.Values()) step.Resume();
}

void KovGmPlayerProgress::StoreRunningSteps() const { kRunningSteps.Set(ToJsonText(_running)); }

void KovGmPlayerProgress::DiscardAllProgresses() {
  _running.Clear();
  if (_isPersistent) kRunningSteps.Delete();
}

}  // namespace gm_client
