#pragma once

#include <string>

#include "engine/core/json.h"
#include "gm_client/layer.h"

namespace gm_client {

/// The game's settings with the service: what the scene authors, merged with the handshake's reply.
struct KovGmGameSettings {
  /// Merges the reply's record. A text that it lacks, or a version of 0, keeps the present one; a switch that it
  /// lacks goes off.
  void CopyFrom(const Json& record);

  // Event tokens of an attribution service.
  std::string firstOpenEvent;
  std::string firstLevelCompletedEvent;
  std::string interstitialAttemptEvent;
  std::string interstitialShowEvent;
  std::string rewardedShowEvent;
  std::string paymentInitEvent;
  std::string giftEvent;

  /// An older game asks the player to update it.
  float minClientVersion = 0;
  std::string appStoreId;
  bool trackProgress = false;
  bool pushEnabled = false;
  bool liveTuneEnabled = false;
  bool subscriptionEnabled = false;
  bool leaderboardEnabled = false;
  /// Sessions are reported with the older request, which is never checked.
  bool legacyMarketingEnabled = false;
  /// Running progress steps survive a restart. The service has no say in it.
  bool persistentProgressEnabled = false;
};

}  // namespace gm_client
