/*
 * Sends the one-off player reports, each as a form post awaited in a coroutine. A call either
 * waits for the handshake or is turned back without it, and a report that passes its checks builds
 * its form from the player request. Attribution, push token and advertising id hand Post a retry
 * that goes back through their public method, so the checks run anew, and on acceptance they set a
 * stored flag. Payments and A/B test changes are tried once and answer through a callback; a flag
 * in memory keeps payments to one at a time.
 */
#include "gm_client/reporting/kov_gm_reporting.h"

#include <utility>

#include <fmt/format.h>

#include "gm_client/hub/form_post.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {
namespace {

using foundation::CoroutineController;

HttpForm PaymentForm(const Purchase& purchase) {
  HttpForm form = KovGm::CreatePlayerRequest();
  form.Add("isSubscription", purchase.isSubscription ? 1 : 0).Add("receipt", purchase.receipt);
  // Price and currency are added only when known, so a missing price is never sent as 0.
  if (purchase.price) form.Add("price", GeneralText(*purchase.price));
  if (!purchase.currency.empty()) form.Add("currency", purchase.currency);
  return form.Add("userInitiated", purchase.userInitiated ? 1 : 0);
}

void StoreAttribution(const HttpResponse& response) {
  const Json reply = ParseObject(response.text);
  const auto merge = [&](std::string_view member, StoredValue<std::string> stored) {
    // A member that is absent from the reply leaves the stored text as it was.
    if (const std::optional<std::string> text = reply[member].As<std::string>()) stored.Set(*text);
  };
  merge("refSource", KovGmConfig::kRefSource);
  merge("refCampaign", KovGmConfig::kRefCampaign);
  merge("refAdGroup", KovGmConfig::kRefAdGroup);
  merge("refCreative", KovGmConfig::kRefCreative);
  // Set whichever members the reply carried; from then on UpdatePlayerAttributionRoutine ends
  // before it sends anything.
  KovGmConfig::kIsAttributionUpdated.Set(true);
  kHubLog.Debug(fmt::format(
      "Player Attribution data is updated successfully:\nRefSource:{}\nRefCampaign:{}\nRefAdGroup:{}\nRefCreative:{}",
      KovGmConfig::kRefSource.Get(), KovGmConfig::kRefCampaign.Get(), KovGmConfig::kRefAdGroup.Get(),
      KovGmConfig::kRefCreative.Get()));
}

void NotePushTokenSent(const HttpResponse& /*response*/) {
  kHubLog.Debug("Push Token is updated successfully");
  KovGmConfig::kIsPushTokenSent.Set(true);
}

void NoteAdvertisingIdSent(const HttpResponse& /*response*/) {
  kHubLog.Debug("Player Advertising Id is updated successfully");
  KovGmConfig::kIsAdvertisingIdUpdated.Set(true);
}

/// The reply need not carry a return code, but one that it carries must be 0.
bool IsNotRefused(const HttpResponse& response) {
  // An empty object is judged by the response status alone, whereas a reply with return code 1 is
  // refused.
  return ParseObject(response.text)[kReturnCodeKey].IsNull() ? HasOkStatus(response) : HasOkReturnCode(response);
}

}  // namespace

KovGmReporting::KovGmReporting() {
  // The id may arrive before the controller is ready, so the handling is put off until then.
  KovGmConfig::AdvertisingIdReceived().Add(
      this, [this] { KovGmControllerBase::DoAfterInitialized({this, &KovGmReporting::OnAdvertisingIdReceived}); });
  // The answer is awaited only while the question is still open, and just once.
  if (KovGmIDFAController::AuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
    KovGmIDFAController::AuthorizationStatusChanged().AddOnce(this, &KovGmReporting::OnAuthorizationStatusChanged);
  }
}

void KovGmReporting::Payment(Purchase purchase, PaymentCallback callback) {
  // The closure owns the purchase and the callback, since the handshake may come long after the
  // caller has returned.
  KovGm::DoAfterInitialized({this, [this, purchase = std::move(purchase), callback = std::move(callback)] {
                               StartPayment(purchase, callback);
                             }});
}

void KovGmReporting::StartPayment(const Purchase& purchase, const PaymentCallback& callback) {
  // Both refusals answer with false and an empty Json. They leave the flag alone, so a refused
  // second payment does not release the one under way.
  if (purchase.receipt.empty() || _isPaymentInProgress) {
    kHubLog.Error(purchase.receipt.empty() ? "Receipt is EMPTY!" : "Another payment is in progress!");
    return callback(false, Json());
  }
  kHubLog.Debug("Payment is started");
  // Raised before the coroutine starts, so that another payment is refused from this point on.
  _isPaymentInProgress = true;
  // A payment that the previous one's callback starts finds the key still held.
  CoroutineController::StartCoroutine(this, PaymentRoutine(purchase, callback), {.overrideIfExists = true});
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine KovGmReporting::PaymentRoutine(Purchase purchase, PaymentCallback callback) {
  kHubLog.Debug(fmt::format("Payment:\nIsSubscription: {}\nPrice: {}\nCurrency: {}\nIsNewPayment: {}\nReceipt: {}",
                            BoolText(purchase.isSubscription), purchase.price ? GeneralText(*purchase.price) : "",
                            purchase.currency, BoolText(purchase.userInitiated), Masked(purchase.receipt)));
  kHubLog.Debug("Sending PAYMENT request");
  Json reply;
  bool isApproved = false;
  // The handler writes to isApproved and reply in this coroutine's frame, so Post has to be
  // awaited here and not started on its own. If the response is not accepted, both keep their
  // initial values and the callback hears false.
  FormPost post{
      .path = "/payment",
      .form = PaymentForm(purchase),
      .isAccepted = HasOkStatus,
      .onAccepted = {this, [&](const HttpResponse& response) { isApproved = GetServerResult(response.text, reply); }},
      .failure = "Payment REJECTED! responseCode: {0} errorCode: {2}",
  };
  co_await Post(kHubLog, std::move(post));

  // Lowered before the callback runs, so that the callback may start the next payment; otherwise
  // StartPayment would refuse it.
  _isPaymentInProgress = false;
  callback(isApproved, reply);
  if (isApproved) kHubLog.Info("Payment APPROVED!");
}

void KovGmReporting::UpdatePlayerAttribution() {
  CoroutineController::StartCoroutine(this, UpdatePlayerAttributionRoutine());
}

Routine KovGmReporting::UpdatePlayerAttributionRoutine() {
  if (!RequireHandshake(kHubLog, "UpdatePlayerAttributionRoutine")) co_return;
  const std::string conversionData = KovGmConfig::kConversionData.Get();
  if (conversionData.empty()) co_return kHubLog.Error("Conversion Data is EMPTY!");
  if (KovGmConfig::kIsAttributionUpdated.Get()) co_return kHubLog.Error("Player Attribution data is ALREADY updated!");

  kHubLog.Debug("Sending UpdatePlayerAttribution request");
  // The retry starts a new routine, which reads the conversion data and the flag again. If another
  // attempt has succeeded meanwhile, it stops at the flag.
  FormPost post{
      .path = "/updatePlayerAppsFlyerAttributes",
      .form = KovGm::CreatePlayerRequest().Add("conversionData", conversionData),
      .timeout = FormPost::kShortTimeout,
      .onAccepted = {this, StoreAttribution},
      .failure = "UpdatePlayerAttribution FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
      .retry = {this, &KovGmReporting::UpdatePlayerAttribution},
  };
  co_await Post(kHubLog, std::move(post));
}

void KovGmReporting::UpdatePushToken(const std::string& pushToken, const std::string& subscriberId) {
  kHubLog.Debug(fmt::format("Token: {}, SubscriberId: {}", Masked(pushToken), Masked(subscriberId)), "UpdatePushToken");
  // Copies both strings, because the references belong to the caller and the start may wait for
  // the handshake.
  const auto start = [=, this] {
    CoroutineController::StartCoroutine(this, UpdatePushTokenRoutine(pushToken, subscriberId));
  };
  KovGm::DoAfterInitialized({this, start});
}

Routine KovGmReporting::UpdatePushTokenRoutine(std::string pushToken, std::string subscriberId) {
  constexpr std::string_view kPrefix = "UpdatePushTokenRoutine";
  if (pushToken.empty()) co_return kHubLog.Error("Push token can NOT be empty");
  if (KovGmConfig::kIsPushTokenSent.Get()) co_return kHubLog.Error("PushToken is ALREADY updated!", kPrefix);

  kHubLog.Debug(fmt::format("Token: {}", Masked(pushToken)), kPrefix);
  // The subscriber's id is not in the form; it is carried along only so that the retry can repeat
  // the full call. The retry passes the flag check again, so it ends once a token has been sent.
  FormPost post{
      .path = "/updatePlayerPushAttributes",
      .form = KovGm::CreatePlayerRequest().Add("pushToken", pushToken),
      .timeout = FormPost::kShortTimeout,
      .onAccepted = {this, NotePushTokenSent},
      .failure = "Push Attributes Update FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
      .retry = {this, [=, this] { UpdatePushToken(pushToken, subscriberId); }},
  };
  co_await Post(kHubLog, std::move(post));
}

void KovGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup, Callback<bool> callback) {
  CoroutineController::StartCoroutine(this,
                                      UpdateAbTestAttributesCoroutine(abTestId, abTestGroup, std::move(callback)));
}

Routine KovGmReporting::UpdateAbTestAttributesCoroutine(int abTestId, int abTestGroup, Callback<bool> callback) {
  if (!RequireHandshake(kHubLog, "UpdateAbTestAttributesCoroutine")) co_return;

  kHubLog.Debug("Sending updatePlayerAbTestAttributes request");
  // Holds its own copy of the callback, as the failure handler below needs one too. Without a
  // retry, a failed post is final and is told as false.
  const auto onAccepted = [callback](const HttpResponse&) {
    kHubLog.Debug("AB Test Attributes is updated successfully");
    callback(true);
  };
  FormPost post{
      .path = "/updatePlayerAbTestAttributes",
      .form = KovGm::CreatePlayerRequest().Add("abTestId", abTestId).Add("abTestGroup", abTestGroup),
      .timeout = FormPost::kShortTimeout,
      .isAccepted = IsNotRefused,
      .onAccepted = {this, onAccepted},
      .failure = "AB Test update FAILED!",
      .onFailed = {this, [callback] { callback(false); }},
  };
  co_await Post(kHubLog, std::move(post));
}

void KovGmReporting::OnAdvertisingIdReceived() {
  // In later sessions a received id is not reported from here; the authorization handler below
  // does not look at the session.
  if (KovGm::Config().IsFirstSession()) {
    UpdatePlayerAdvertisingId(false);
  } else {
    kHubLog.Debug("Not First Session, Skip Advertiser Id Update");
  }
}

void KovGmReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
  // Consent can come after an id was already reported, so the stored flag is passed over; with
  // false, the new report would end at that flag.
  if (status == IDFAAuthorizationStatus::Authorized) UpdatePlayerAdvertisingId(true);
}

void KovGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
  CoroutineController::StartCoroutine(this, UpdateAdvertisingIdCoroutine(skipAdvertisingIdUpdated));
}

Routine KovGmReporting::UpdateAdvertisingIdCoroutine(bool skipAdvertisingIdUpdated) {
  const std::string id = KovGmConfig::kAdvertisingId.Get();
  if (id.empty() || id == KovGmConfig::kZeroAdvertisingId) co_return;
  // Serves both as the wait for the handshake and as the retry. It keeps the caller's choice about
  // the flag, and the id is read afresh on each run.
  const Action again{this, [=, this] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); }};
  if (!RequireHandshake(kHubLog, "ReportAdvertisingIdCoroutine")) co_return KovGm::DoAfterInitialized(again);
  // With the stored flag set, a call with false ends here while a call with true goes on to send.
  if (!skipAdvertisingIdUpdated && KovGmConfig::kIsAdvertisingIdUpdated.Get()) {
    co_return kHubLog.Info("Advertising Id is ALREADY Sent!");
  }

  kHubLog.Debug("Sending updatePlayerAdvertiserId request");
  FormPost post{
      .path = "/updatePlayerAdvertiserId",
      .form = KovGm::CreatePlayerRequest().Add("advertiserId", id),
      .timeout = FormPost::kShortTimeout,
      .isAccepted = HasOkStatus,
      .onAccepted = {this, NoteAdvertisingIdSent},
      .failure = "Player Advertising Id could NOT be updated! Retrying...",
      .retry = again,
  };
  co_await Post(kHubLog, std::move(post));
}

}  // namespace gm_client
