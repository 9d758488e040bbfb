#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"
#include "gm_client/layer.h"

namespace gm_client {

enum class AdFormat { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Native = 4 };

/// The ads of one network and format that were watched.
struct ImpressionData {
  std::string adGroupType;
  std::string adNetwork;
  std::string adUnitFormat;
  int watchCount = 0;
  double adRevenue = 0;

  static constexpr std::tuple kJsonFields{
      JsonField{"g", &ImpressionData::adGroupType}, JsonField{"n", &ImpressionData::adNetwork},
      JsonField{"f", &ImpressionData::adUnitFormat}, JsonField{"c", &ImpressionData::watchCount},
      JsonField{"r", &ImpressionData::adRevenue}};
};

struct ImpressionDataContainer {
  std::vector<ImpressionData> impressions;

  static constexpr std::tuple kJsonFields{JsonField{"impressionDataList", &ImpressionDataContainer::impressions}};
};

/// A stretch of play, waiting to reach the service.
struct SentSessionData {
  /// The player's id and the service's time in seconds.
  std::string key;
  /// Seconds.
  int duration = 0;
  /// An `ImpressionDataContainer` as JSON text.
  std::string impressionData;

  static constexpr std::tuple kJsonFields{JsonField{"k", &SentSessionData::key},
                                          JsonField{"d", &SentSessionData::duration},
                                          JsonField{"i", &SentSessionData::impressionData}};
};

struct SentSessionDataContainer {
  /// Oldest first.
  std::vector<SentSessionData> records;

  static constexpr std::tuple kJsonFields{JsonField{"impressionDataList", &SentSessionDataContainer::records}};
};

}  // namespace gm_client
