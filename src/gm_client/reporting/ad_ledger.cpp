/*
 * Counts watched ads in two separate ways. Impressions are merged by network and format and
 * written to storage on each change, while the per-format tallies stay in memory until
 * MoveTalliesTo puts them into a form. A watch known only by its format goes into both.
 */
#include "gm_client/reporting/ad_ledger.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating_add.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/stored_value.h"

namespace gm_client {
namespace {

constexpr StoredValue<std::string> kRawImpressionData("gmRawImpressionData");

std::string_view NameOf(AdFormat format) {
  // Indexed by the enumerator's number, so the order must follow the values of AdFormat; at()
  // throws for a number past the end.
  constexpr std::array kNames{"None", "Banner", "Interstitial", "RewardedVideo", "Native"};
  return kNames.at(static_cast<size_t>(format));
}

std::string KeyOf(const ImpressionData& impression) { return impression.adNetwork + "_" + impression.adUnitFormat; }

}  // namespace

AdLedger::AdLedger(foundation::KovLog log)
    : _log(log), _watched(ReadRecord<ImpressionDataContainer>(kRawImpressionData, log)) {}

void AdLedger::SaveAdWatched(const ImpressionData& impression) {
  // The entry's key is computed by the same function as the new one. An entry with 2 watches and
  // revenue 0.5 that meets 1 watch and 0.25 becomes 3 and 0.75; its other fields stay as they
  // were.
  const auto entry = std::ranges::find(_watched.impressions, KeyOf(impression), KeyOf);
  if (entry == _watched.impressions.end()) {
    _watched.impressions.push_back(impression);
  } else {
    entry->watchCount = SaturatingAdd(entry->watchCount, impression.watchCount);
    entry->adRevenue += impression.adRevenue;
  }
  kRawImpressionData.Set(ImpressionText());
}

void AdLedger::SaveAdWatched(AdFormat format) {
  Tally* tally = TallyOf(format);
  if (tally == nullptr) return _log.Error(fmt::format("Enter a valid AdFormat! Current AdFormat: {}", NameOf(format)));
  ++tally->count;
  // These watches name no real network, so they all gather in one entry under "NaN".
  SaveAdWatched({.adNetwork = "NaN", .watchCount = 1});
  _log.Debug("Ad Watch is count");
}

void AdLedger::UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
  if (!KovGm::GameSettings().legacyMarketingEnabled) {
    return _log.Debug("Can not update estimated ad revenues because legacy marketing is not enabled!");
  }
  if (Tally* tally = TallyOf(format)) tally->revenue += revenue;
  _log.Debug(fmt::format("Updated estimated ad revenue for {} by {}", NameOf(format), GeneralText(revenue)));
}

std::string AdLedger::ImpressionText() const { return HasImpressions() ? ToJsonText(_watched) : "{}"; }

void AdLedger::ClearImpressions() {
  _watched = {};
  // Storage is overwritten as well, or the next start would load the cleared impressions again.
  kRawImpressionData.Set(ImpressionText());
}

void AdLedger::MoveTalliesTo(HttpForm& form) {
  // The service takes whole amounts: 0.93 is sent as 0.
  form.Add("rewardedWatched", _rewarded.count)
      .Add("interstitialWatched", _interstitial.count)
      .Add("bannerWatched", _banner.count)
      .Add("estBannerRevenue", SaturatingCast(_banner.revenue))
      .Add("estInterstitialRevenue", SaturatingCast(_interstitial.revenue))
      .Add("estRewardedRevenue", SaturatingCast(_rewarded.revenue));
  // The tallies restart as soon as they are in the form, whatever becomes of the request.
  _rewarded = _interstitial = _banner = {};
}

AdLedger::Tally* AdLedger::TallyOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return &_banner;
    case AdFormat::Interstitial:
      return &_interstitial;
    case AdFormat::RewardedVideo:
      return &_rewarded;
    default:
      return nullptr;
  }
}

}  // namespace gm_client
