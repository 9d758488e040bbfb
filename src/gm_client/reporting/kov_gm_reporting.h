#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/time/routine.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/layer.h"
#include "gm_client/reporting/kov_gm_session_reporting.h"

namespace gm_client {

struct Purchase {
  bool isSubscription = false;
  std::string receipt;
  bool userInitiated = false;
  std::optional<double> price;
  /// Left out when empty.
  std::string currency;
};

/// The client's one-off reports, and the way to its session reporting. Reached as `KovGm::Reporting()`.
/// A report with a callback is tried once; the others are tried again until they arrive.
class KovGmReporting final : public Owner {
 public:
  /// With whether the service approved, and its reply or null.
  using PaymentCallback = Callback<bool, const Json&>;

  KovGmReporting();

  /// Waits for the handshake. Refused while another payment is under way.
  void Payment(Purchase purchase, PaymentCallback callback = {});
  bool IsPaymentInProgress() const { return _isPaymentInProgress; }

  /// Sends the stored conversion data, once for each install. Refused before the handshake.
  void UpdatePlayerAttribution();

  /// Once for each install; waits for the handshake. The subscriber's id is not sent.
  void UpdatePushToken(const std::string& pushToken, const std::string& subscriberId);

  /// Tells the callback whether the service has moved the player. Dropped before the handshake.
  void UpdateAbTestAttributes(int abTestId, int abTestGroup, Callback<bool> callback = {});

  /// Waits for the handshake. With the flag, it is sent even if the service has it already.
  void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);

  void SaveAdWatched(const ImpressionData& impression) { _session.Ads().SaveAdWatched(impression); }
  void SaveAdWatched(AdFormat format) { _session.Ads().SaveAdWatched(format); }
  void UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
    _session.Ads().UpdateEstimatedAdRevenue(revenue, format);
  }

 private:
  void OnAdvertisingIdReceived();
  void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

  void StartPayment(const Purchase& purchase, const PaymentCallback& callback);
  Routine PaymentRoutine(Purchase purchase, PaymentCallback callback);
  Routine UpdatePlayerAttributionRoutine();
  Routine UpdatePushTokenRoutine(std::string pushToken, std::string subscriberId);
  Routine UpdateAbTestAttributesCoroutine(int abTestId, int abTestGroup, Callback<bool> callback);
  Routine UpdateAdvertisingIdCoroutine(bool skipAdvertisingIdUpdated);

  KovGmSessionReporting _session;
  bool _isPaymentInProgress = false;
};

}  // namespace gm_client
