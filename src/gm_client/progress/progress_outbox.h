#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/network/http_transport.h"
#include "engine/time/routine.h"
#include "foundation/core/serializable_dictionary.h"
#include "gm_client/layer.h"
#include "gm_client/progress/player_progress.h"

namespace gm_client {

using ProgressDictionary = foundation::SerializableDictionary<std::string, PlayerProgress>;

/// The finished progress steps that the service does not have yet. Each is stored from the moment that it comes in
/// until an upload of it was handled.
class ProgressOutbox final : public Owner {
 public:
  /// Takes up the steps that an earlier run left. `onTrackingOff` runs when the service wants no progress, and the
  /// steps have been discarded.
  explicit ProgressOutbox(Action onTrackingOff);

  /// They go with the upload that this starts, or else with the one after that which is under way.
  void Add(std::span<const PlayerProgress> steps);

  /// Uploads now, without waiting for a retry. Refused while an upload is under way.
  void SendProgress();

 private:
  Routine SendProgressRoutine();
  void WaitForHandshake();
  void Discard();
  void OnHandled(const HttpResponse& response);
  void MergeWaiting();
  void SaveProgress() const;

  Action _onTrackingOff;
  /// By `Key`: what the upload that is under way sends, or else the next.
  ProgressDictionary _finished;
  /// Came in while an upload was under way.
  std::vector<PlayerProgress> _waiting;
  bool _isWaitingForHandshake = false;
};

}  // namespace gm_client
