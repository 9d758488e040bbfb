#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/time/stopwatch.h"
#include "gm_client/layer.h"
#include "gm_client/reporting/ad_ledger.h"

namespace gm_client {

/// Measures the time that the game is in the foreground, and reports it with the ads watched: every 30 s and when the
/// game leaves the foreground. Records wait in a stored queue until the service has them; their keys are then
/// acknowledged. In legacy mode there is no queue and no interval, only one unchecked post on leaving.
class KovGmSessionReporting final : public Owner {
 public:
  KovGmSessionReporting();

  AdLedger& Ads() { return _ads; }

  /// Sends all that is stored, after adding `duration` seconds to it if `updateDuration`.
  void ReportSession(int duration, bool updateDuration);

 private:
  void OnControllerInitialized();
  void OnHandshake();
  void OnFocusStateChanged(bool focused) { HandleTimerAndReportSession(!focused); }
  void OnApplicationQuit();
  void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);

  void HandleTimerAndReportSession(bool shouldStop);
  void RestartTimer();
  /// Stops the stopwatch, and gives its time in whole seconds.
  int EndStretch();

  void ReportSessionForLegacyMarketing();
  void ReportSessionForImpressionBasedMarketing(bool updateDuration);
  /// The stored queue, after the seconds and impressions so far were made a record of it.
  SentSessionDataContainer PackRecord();
  void ClearImpressionData();
  void Upload(const SentSessionDataContainer& queue);
  void OnDelivered(const SentSessionDataContainer& queue);

  void NotifyServerWithKeys();
  Routine NotifyServerRoutine();

  void StartIntervalRoutine();
  void StopIntervalRoutine();
  Routine SendSessionDataInInterval();

  AdLedger _ads;
  /// Runs while the game is in the foreground.
  Stopwatch _stopwatch;
  /// While it is, the stored queue does not change.
  bool _isSessionDataUpdateInProgress = false;
};

}  // namespace gm_client
