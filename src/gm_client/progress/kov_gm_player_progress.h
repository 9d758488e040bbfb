#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "gm_client/layer.h"
#include "gm_client/progress/progress_outbox.h"

namespace gm_client {

/// How a step ended. The numbers are the ones that the service documents.
enum class ProgressStatus { Failed = 0, Succeeded = 1, FailedButAdvance = 2 };

/// Times the steps of the player's progress and has the finished ones sent: "GameStart", from the first start to the
/// first level, and then "L001", "L002" and so on. Reached as `KovGm::PlayerProgress()`.
///
/// A step is named by its name, by its level, or not at all for the current level's.
class KovGmPlayerProgress final : public Owner {
 public:
  /// With the flag, running steps survive a restart.
  explicit KovGmPlayerProgress(bool persistentProgressEnabled);

  /// From 1. It rises when a level's step is stopped as anything but `Failed`.
  static int ProgressLevel();

  void StartProgress() { StartProgress(ProgressLevel()); }
  void StartProgress(int level);
  void StartProgress(const std::string& stepName);

  void StopProgress(ProgressStatus status) { StopProgress(ProgressLevel(), status); }
  void StopProgress(int level, ProgressStatus status);
  void StopProgress(const std::string& stepName, ProgressStatus status);

  void PauseProgress() { PauseProgress(ProgressLevel()); }
  void PauseProgress(int level);
  void PauseProgress(const std::string& stepName);

  void ResumeProgress() { ResumeProgress(ProgressLevel()); }
  void ResumeProgress(int level);
  void ResumeProgress(const std::string& stepName);

  /// Uploads the finished steps now. Stopping a step does that by itself.
  void SendProgress() { _outbox.SendProgress(); }
  /// Hands over a step that was finished elsewhere.
  void SendProgress(const PlayerProgress& step) { _outbox.Add({&step, 1}); }
  /// The same for the steps of a text such as {"ProgressList":[...]}. One that cannot be read is logged and dropped.
  void SendProgress(std::string_view playerProgress);

 private:
  /// Null, with an error under the caller's prefix, unless the step is running.
  PlayerProgress* GetNonFinalizedProgress(const std::string& stepName, std::string_view caller);

  void OnPauseStateChanged(bool isPaused);
  void PauseAllProgresses();
  void ResumeAllProgresses();
  /// Persistent mode only: with the seconds that each has banked.
  void StoreRunningSteps() const;
  void DiscardAllProgresses();

  bool _isPersistent;
  /// By name.
  ProgressDictionary _running;
  ProgressOutbox _outbox;
};

}  // namespace gm_client
