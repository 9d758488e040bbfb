/*
 * Searches for a render level that brings the measured frame rate close to the target. After the
 * handshake, LoadConfig takes a stored level, else the service's, else starts a quick sample. The
 * caller then drives the loop: a snapshot shifts the last rate into the previous one and raises
 * _waitingForApplyResult, and ApplyResult clears that flag and compares both rates to pick a move.
 * SetQualitySetting clamps each move and uses _previousSamples to notice a return to a measured
 * level. The search ends in SetFinalQualitySetting.
 */
#include "gm_client/live_tune/kov_gm_live_tune.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/time/time.h"
#include "foundation/device/internet_connection_controller.h"
#include "gm_client/hub/form_post.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"
#include "gm_client/live_tune/kov_gm_fps_sampler.h"

namespace gm_client {
namespace {

using foundation::CoroutineController;

constexpr foundation::KovLog kLog("KovGmLiveTune", foundation::DebugLevels::Debug);

/// The final level; negative for none.
constexpr StoredValue<int> kQualitySetting("qualitySetting");
constexpr StoredValue<int> kLiveTuneEnabled("LiveTuneEnabled");

constexpr int kQuickSampleCount = 30;
constexpr int kQuickSampleRate = 15;
constexpr int kSnapshotSampleRate = 10;
constexpr int kSlowTargetFps = 30;

// Shares of the target frame rate.
constexpr float kFastEnough = 0.75f;
// At a target of 60, kReached asks for more than 54 FPS and kWellReached for more than 57.
// kLargeGain is a rise of 18 FPS, kNoChange a shift of 3 and kLargeLoss a drop of 12.
constexpr float kReached = 0.9f;
constexpr double kWellReached = 0.95;
constexpr double kLargeGain = 0.3;
constexpr double kNoChange = 0.05;
constexpr double kLargeLoss = -0.2;

/// Whether the full frame rate is out of the device's reach.
bool IsSlow(float fps, int level) { return fps <= 20 || (level <= 5 && fps <= 40); }

// An initialFps of -1 means that no initial rate was recorded.
Routine ReportPerformance(int level, int initialFps, int finalFps) {
  if (!KovGm::IsInitialized()) co_return kLog.Error("KovGm is NOT Initialized yet!");
  kLog.Debug(
      fmt::format("PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: {}\nfinalFps: {}",
                  KovGm::PlayerId(), KovGm::Config().GameId(), level, initialFps, finalFps));
  const auto onReply = [](const HttpResponse& response) {
    if (HasOkReturnCode(response)) kLog.Info("Performance report is sent!");
  };
  FormPost post{
      .path = "/performance",
      .form = KovGm::CreateRequest()
                  .Add("deviceModel", KovGmConfig::DeviceModel())
                  .Add("deviceOs", KovGmConfig::DeviceOs())
                  .Add("qualitySetting", level)
                  .Add("initialFps", initialFps)
                  .Add("finalFps", finalFps),
      .isAccepted = HasOkStatus,
      .onAccepted = {EngineLifetime(), onReply},
      .failure = "Performance report REJECTED! responseCode: {0} errorCode: {2}",
  };
  co_await Post(kLog, std::move(post));
}

}  // namespace

// Maps the share of the target linearly onto the levels: 20 of 60 FPS gives 20 * 9 / 60 + 1 = 4. A
// rate above the target clamps to 10. The target must not be 0.
int KovGmLiveTune::CalculateQualitySetting(float averageFps, float targetFps) {
  constexpr float kSteps = kHighestQuality - kLowestQuality;
  return std::clamp(RoundToInt(averageFps * kSteps / targetFps + kLowestQuality), kLowestQuality, kHighestQuality);
}

KovGmLiveTune::KovGmLiveTune() : _initialSize(Screen::Size()) {
  KovGm::DoAfterInitialized({this, &KovGmLiveTune::OnHandshake});
}

bool KovGmLiveTune::IsLiveTuneEnabled() const {
  return kLiveTuneEnabled.Get(1) == 1 && KovGm::GameSettings().liveTuneEnabled;
}

void KovGmLiveTune::SetLiveTuneEnabled(bool enabled) { kLiveTuneEnabled.Set(enabled ? 1 : 0); }

void KovGmLiveTune::OnHandshake() {
  if (!IsLiveTuneEnabled()) return;
  _initialSize = Screen::Size();
  CoroutineController::DoAfterFixedUpdate({this, &KovGmLiveTune::LoadConfig});
}

void KovGmLiveTune::LoadConfig() {
  if (ApplyLocalConfig()) return;
  if (foundation::InternetConnectionController::HasConnection() && ApplyRemoteConfig(KovGm::Parameters())) return;
  QuickTune();
}

bool KovGmLiveTune::ApplyLocalConfig() {
  const int level = kQualitySetting.Get(-1);
  if (level < 0) return false;
  // A stored level closes the search, so CanBeTuned and ApplyResult refuse from here on. Set
  // before ApplyConfig, so that handlers of QualitySettingsApplied already see it.
  _isTuningCompleted = true;
  kLog.Debug(fmt::format("Local Config will be applied. QualitySetting: {}", level));
  ApplyConfig(level);
  return true;
}

bool KovGmLiveTune::ApplyRemoteConfig(const Json& parameters) {
  const Json* delivered = parameters.Find("qualitySetting");
  if (delivered == nullptr) {
    kLog.Debug("Server did NOT return any QualitySetting");
    return false;
  }
  const std::optional<int> level = ReadNumber<int>(*delivered);
  if (!level) {
    kLog.Error("Server returned MALFORMED QualitySetting");
    return false;
  }
  // Unlike a stored level, this one leaves tuning open, so snapshots can still move away from it.
  _source = LiveTuneSource::Remote;
  kLog.Debug(fmt::format("Received QualitySetting from Server. QualitySetting: {}", *level));
  ApplyConfig(*level);
  return true;
}

void KovGmLiveTune::ApplyConfig(int level) {
  kLog.Info(fmt::format("Config will be applied. QualitySetting: {}", level));
  // Kept as it came: a delivered 12 is applied as 10, and SetFinalQualitySetting then finds 10 !=
  // 12 and names Runtime as the source.
  _receivedQualitySetting = level;
  SetQualitySetting(level);
}

bool KovGmLiveTune::CanBeTuned() const {
  if (!IsLiveTuneEnabled()) {
    kLog.Debug("LiveTune is DISABLED");
  } else if (_isTuningCompleted) {
    kLog.Debug("Tuning is already completed");
  } else if (_waitingForApplyResult) {
    kLog.Warning("There is unapplied results. Snapshot will NOT be taken");
  } else {
    return true;
  }
  return false;
}

void KovGmLiveTune::QuickTune() {
  if (!CanBeTuned()) return;
  kLog.Debug("QuickTune is started. Taking sample");
  KovGmFpsSampler::TakeSample(kQuickSampleCount, kQuickSampleRate, {this, &KovGmLiveTune::OnQuickSample});
}

void KovGmLiveTune::OnQuickSample(float averageFps) {
  RecordSample(_currentQualitySetting, averageFps);
  const auto target = static_cast<float>(_targetFps);
  // At a target of 60, more than 45 FPS leaves the level alone, while 40 FPS gives 40 * 9 / 60 + 1
  // = 7. The snapshot rates are not touched, and tuning stays open.
  if (averageFps / target > kFastEnough) {
    return kLog.Debug(fmt::format("Average FPS: {}, No need to QuickTune!", GeneralText(averageFps)));
  }
  _initialFps = SaturatingCast(averageFps);
  const int level = CalculateQualitySetting(averageFps, target);
  kLog.Debug(fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", GeneralText(averageFps), level));
  SetQualitySetting(level);
}

void KovGmLiveTune::TakeSnapshot(int duration) {
  if (duration < 1) return kLog.Error("A snapshot takes at least 1 second");
  if (!CanBeTuned()) return;
  kLog.Debug("Taking Snapshot");
  KovGmFpsSampler::TakeSample(duration * kSnapshotSampleRate, kSnapshotSampleRate, {this, &KovGmLiveTune::OnSnapshot});
}

void KovGmLiveTune::OnSnapshot(float averageFps) {
  kLog.Debug("## Average FPS: " + GeneralText(averageFps));
  RecordSample(_currentQualitySetting, averageFps);
  if (!_initialFps) {
    _initialFps = SaturatingCast(averageFps);
    kLog.Debug(fmt::format("Initial FPS: {}", *_initialFps));
  }
  _waitingForApplyResult = true;
  // The first snapshot moves kNotMeasured into the previous rate, which marks that there is
  // nothing to compare with yet.
  _fpsOnPreviousSnapshot = std::exchange(_fpsOnLastSnapshot, averageFps);
}

void KovGmLiveTune::RecordSample(int level, float averageFps) {
  // The first rate at a level stands. A repeated snapshot still updates the snapshot rates, but
  // TakeBestSample does not see it.
  if (_previousSamples.ContainsKey(level)) return kLog.Warning("Sample is ALREADY recorded");
  _previousSamples.Add(level, averageFps);
}

void KovGmLiveTune::ApplyResult() {
  if (_isTuningCompleted) return kLog.Debug("Tuning is already completed");
  if (!std::exchange(_waitingForApplyResult, false)) return kLog.Debug("No Snapshot to Apply");
  // A delivered level needs two snapshots before a move. The flag is already cleared here, so
  // CanBeTuned lets the caller take the second.
  if (_receivedQualitySetting && _fpsOnPreviousSnapshot == kNotMeasured) {
    return kLog.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
  }
  // At level 5 with 36 FPS, a target of 60 gives a share of 0.6 and the search would go on, while
  // 36 / 30 = 1.2 counts as reached. The target is not raised again afterwards.
  if (IsSlow(_fpsOnLastSnapshot, _currentQualitySetting)) _targetFps = kSlowTargetFps;
  ChooseNextLevel();
}

// A run without a delivered level, at a target of 60: 36 FPS at level 10 is a share of 0.6 and
// leads to level 6 (6.4 rounded). 58 FPS there is a gain of 22 / 60 = 0.37, so Bisect tries 8. 50
// FPS at 8 is a loss of 0.13, so it goes back to 6, which was measured before and becomes final.
void KovGmLiveTune::ChooseNextLevel() {
  const auto target = static_cast<float>(_targetFps);
  const float reached = _fpsOnLastSnapshot / target;
  const float gain = (_fpsOnLastSnapshot - _fpsOnPreviousSnapshot) / target;
  kLog.Debug(fmt::format(
      "FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\nCurrentQualitySetting: {}",
      GeneralText(reached), GeneralText(gain), GeneralText(_fpsOnPreviousSnapshot), _currentQualitySetting));

  // Has to come before the plain kReached test, which would match as well and end the search. A
  // first snapshot is kept out because its gain is computed from the -1 of kNotMeasured.
  if (reached > kWellReached && gain > kLargeGain && _fpsOnPreviousSnapshot != kNotMeasured) {
    kLog.Debug("Target FPS is reached. But There was too big difference try higher value");
    Bisect(+1);
  } else if (reached > kReached) {
    kLog.Debug("Target FPS is reached");
    SetFinalQualitySetting(_currentQualitySetting);
  } else if (std::abs(gain) < kNoChange) {
    kLog.Debug("Nothing changed on last try, stay! targetFrameRate:" + GeneralText(_fpsOnLastSnapshot));
    SetFinalQualitySetting(_currentQualitySetting);
  } else if (gain < kLargeLoss) {
    kLog.Debug("Gone too bad, try lower value");
    Bisect(-1);
  } else if (gain < -kNoChange) {
    kLog.Debug("Gone a little bad, go back and stay");
    SetQualitySetting(_previousQualitySetting);
    // Going back to a measured level has already ended the search. This covers a previous level
    // that was not measured, or that equals the present one.
    if (!_isTuningCompleted) SetFinalQualitySetting(_currentQualitySetting);
  } else {
    kLog.Debug("Got better");
    // The cap forces a step down while the target is missed: at level 7, 45 of 60 FPS computes to
    // 8, and the cap makes it 6.
    SetQualitySetting(std::min(CalculateQualitySetting(_fpsOnLastSnapshot, target), _currentQualitySetting - 1));
  }
}

void KovGmLiveTune::Bisect(int step) {
  const int middle = RoundToInt((_previousQualitySetting + _currentQualitySetting) * 0.5);
  SetQualitySetting(middle == _currentQualitySetting ? middle + step : middle);
}

void KovGmLiveTune::SetQualitySetting(int level) {
  level = std::clamp(level, kLowestQuality, kHighestQuality);
  // Leaves _previousQualitySetting alone, since Bisect and the way back need the level before this
  // one.
  if (level == _currentQualitySetting) return ApplyQualitySetting(level);

  const bool isLoop = _previousSamples.ContainsKey(level);
  if (isLoop) level = TakeBestSample();
  kLog.Debug(fmt::format("Set QualitySetting: {}", level));
  _previousQualitySetting = std::exchange(_currentQualitySetting, level);
  ApplyQualitySetting(level);
  // Has to follow ApplyQualitySetting, which sets the frame rate to _targetFps. The final step
  // replaces that with the measured rate, such as 58 instead of 60.
  if (isLoop) SetFinalQualitySetting(level);
}

int KovGmLiveTune::TakeBestSample() {
  kLog.Debug("We are in a loop, choose best sample and continue");
  // Best means the highest frame rate, not the highest level. The dictionary is not empty here, as
  // the caller has just found a key in it.
  const auto [level, fps] = *std::ranges::max_element(_previousSamples, {}, &std::pair<int, float>::second);
  kLog.Debug(fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", level, GeneralText(fps)));
  // SetFinalQualitySetting takes its frame rate from this field, so it has to belong to the chosen
  // level rather than to the last snapshot.
  _fpsOnLastSnapshot = fps;
  return level;
}

void KovGmLiveTune::ApplyQualitySetting(int level) {
  Time::SetTargetFrameRate(_targetFps);
  Screen::SetVSyncCount(0);
  _qualitySettingsApplied.Invoke(level);
}

void KovGmLiveTune::SetFinalQualitySetting(int level) {
  const int fps = SaturatingCast(_fpsOnLastSnapshot);
  _isTuningCompleted = true;
  kLog.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}", level,
                        GeneralText(_fpsOnLastSnapshot)));
  kQualitySetting.Set(level);
  Time::SetTargetFrameRate(fps);
  // An empty optional differs from every level, so a search without a delivered level ends as
  // Runtime. A remote level that survives the search keeps Remote.
  if (_receivedQualitySetting != level) _source = LiveTuneSource::Runtime;
  CoroutineController::StartCoroutine(this, ReportPerformance(level, _initialFps.value_or(-1), fps));
  _tuningCompleted.Invoke(level, fps, _source);
}

}  // namespace gm_client
