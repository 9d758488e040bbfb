#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/render/screen.h"
#include "foundation/core/serializable_dictionary.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Where a final quality level came from.
enum class LiveTuneSource { None = 0, Remote = 1, Runtime = 2 };

/// Picks a render quality level that the device can keep up with, once the handshake allows it: the stored level, or
/// else the service's, or else one from a quick measurement. Reached as `KovGm::LiveTune()`.
///
/// A finer search is the caller's to drive: `TakeSnapshot`, then `ApplyResult`, until `IsTuningCompleted`. Only its
/// result is stored and reported.
class KovGmLiveTune final : public Owner {
 public:
  static constexpr int kLowestQuality = 1;
  static constexpr int kHighestQuality = 10;

  /// The level that suits a device which reached that frame rate.
  static int CalculateQualitySetting(float averageFps, float targetFps);

  KovGmLiveTune();

  /// Both the device's stored switch and the service must allow it.
  bool IsLiveTuneEnabled() const;
  /// Sets the device's switch.
  void SetLiveTuneEnabled(bool enabled);
  bool IsTuningCompleted() const { return _isTuningCompleted; }

  /// The screen's size when tuning began, or until then when the tuner was made.
  int InitialWidth() const { return _initialSize.width; }
  int InitialHeight() const { return _initialSize.height; }

  /// With the level.
  Event<int>& QualitySettingsApplied() { return _qualitySettingsApplied; }
  /// With the final level and its frame rate.
  Event<int, int, LiveTuneSource>& TuningCompleted() { return _tuningCompleted; }

  /// Measures for 2 s, and lowers the level if the device is far too slow.
  void QuickTune();

  /// Measures the present level for so many seconds, at least 1.
  void TakeSnapshot(int duration);
  /// Moves to the next level worth trying, or makes the present one final.
  void ApplyResult();

  /// Coming back to a level that was measured ends the search with the best one.
  void SetQualitySetting(int level);

 private:
  static constexpr float kNotMeasured = -1;

  void OnHandshake();
  void LoadConfig();
  bool ApplyLocalConfig();
  bool ApplyRemoteConfig(const Json& parameters);
  void ApplyConfig(int level);

  bool CanBeTuned() const;
  void OnQuickSample(float averageFps);
  void OnSnapshot(float averageFps);
  void RecordSample(int level, float averageFps);
  void ChooseNextLevel();
  /// Half-way back to the previous level, or one `step` on if that is no move at all.
  void Bisect(int step);
  int TakeBestSample();

  void ApplyQualitySetting(int level);
  void SetFinalQualitySetting(int level);

  Event<int> _qualitySettingsApplied;
  Event<int, int, LiveTuneSource> _tuningCompleted;
  PixelSize _initialSize;
  bool _isTuningCompleted = false;

  LiveTuneSource _source = LiveTuneSource::None;
  /// As the device or the service gave it, unclamped.
  std::optional<int> _receivedQualitySetting;
  int _previousQualitySetting = kHighestQuality;
  int _currentQualitySetting = kHighestQuality;

  int _targetFps = 60;
  /// The frame rate first measured at each level.
  foundation::SerializableDictionary<int, float> _previousSamples;
  std::optional<int> _initialFps;
  float _fpsOnPreviousSnapshot = kNotMeasured;
  float _fpsOnLastSnapshot = kNotMeasured;
  bool _waitingForApplyResult = false;
};

}  // namespace gm_client
