#pragma once

#include <string>
#include <tuple>

#include "engine/core/json_record.h"
#include "engine/core/math.h"
#include "engine/core/saturating_add.h"
#include "engine/time/stopwatch.h"
#include "gm_client/layer.h"

namespace gm_client {

/// A named, timed step of the player's way through the game.
struct PlayerProgress {
  /// Finished steps with the same key are reported as one.
  std::string Key() const { return stepName + std::to_string(status); }

  void Pause() { stopwatch.Stop(); }
  void Resume() { stopwatch.Start(); }

  /// Pauses, and banks the time so far in whole seconds.
  void SaveDuration() {
    stepDuration = SaturatingAdd(stepDuration, RoundToInt(stopwatch.ElapsedSeconds()));
    stopwatch.Reset();
  }

  void Finalize(int targetStatus) {
    stepCount = 1;
    status = targetStatus;
    SaveDuration();
  }

  std::string stepName;
  /// How many finished attempts this stands for.
  int stepCount = 0;
  int stepDuration = 0;
  /// 1 once it has finished with success.
  int status = 0;
  /// The time that is not banked yet.
  Stopwatch stopwatch;

  static constexpr std::tuple kJsonFields{
      JsonField{"stepName", &PlayerProgress::stepName}, JsonField{"stepCount", &PlayerProgress::stepCount},
      JsonField{"stepDuration", &PlayerProgress::stepDuration}, JsonField{"status", &PlayerProgress::status}};
};

}  // namespace gm_client
