#pragma once

#include <string>

#include "engine/network/http_form.h"
#include "foundation/core/kov_log.h"
#include "gm_client/layer.h"
#include "gm_client/reporting/session_records.h"

namespace gm_client {

/// The ads that were watched since the last session report. The impressions are stored at once and survive a
/// restart; the tallies of the legacy report do not.
class AdLedger {
 public:
  explicit AdLedger(foundation::KovLog log);

  /// Adds to the entry of the same network and format, if there is one.
  void SaveAdWatched(const ImpressionData& impression);
  /// One watch of which only the format is known.
  void SaveAdWatched(AdFormat format);
  /// Only the legacy report has a place for it.
  void UpdateEstimatedAdRevenue(double revenue, AdFormat format);

  bool HasImpressions() const { return !_watched.impressions.empty(); }
  /// "{}" when there are none.
  std::string ImpressionText() const;
  void ClearImpressions();

  /// Appends the legacy report's counts and revenues to its form, and starts them again from 0.
  void MoveTalliesTo(HttpForm& form);

 private:
  struct Tally {
    int count = 0;
    double revenue = 0;
  };

  /// Null for a format that the legacy report does not know.
  Tally* TallyOf(AdFormat format);

  foundation::KovLog _log;
  ImpressionDataContainer _watched;
  Tally _rewarded;
  Tally _interstitial;
  Tally _banner;
};

}  // namespace gm_client
