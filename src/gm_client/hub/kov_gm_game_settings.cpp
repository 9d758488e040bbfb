#include "gm_client/hub/kov_gm_game_settings.h"

#include <string_view>

namespace gm_client {

void KovGmGameSettings::CopyFrom(const Json& record) {
  const auto mergeText = [&](std::string_view name, std::string& text) {
    text = record[name].As<std::string>().value_or(text);
  };
  mergeText("adjustFirstOpenEvent", firstOpenEvent);
  mergeText("adjustFirstLevelCompletedEvent", firstLevelCompletedEvent);
  mergeText("adjustInterstitialAttemptEvent", interstitialAttemptEvent);
  mergeText("adjustInterstitialShowEvent", interstitialShowEvent);
  mergeText("adjustRewardedShowEvent", rewardedShowEvent);
  mergeText("adjustPaymentInitEvent", paymentInitEvent);
  mergeText("adjustGiftEvent", giftEvent);
  mergeText("appStoreId", appStoreId);

  if (const float version = record["minClientVersion"].As<float>().value_or(0); version != 0) {
    minClientVersion = version;
  }

  const auto isOn = [&](std::string_view name) { return record[name].As<bool>().value_or(false); };
  trackProgress = isOn("trackProgress");
  pushEnabled = isOn("pushEnabled");
  liveTuneEnabled = isOn("liveTuneEnabled");
  subscriptionEnabled = isOn("subscriptionEnabled");
  leaderboardEnabled = isOn("leaderboardEnabled");
  legacyMarketingEnabled = isOn("legacyMarketingEnabled");
}

}  // namespace gm_client
