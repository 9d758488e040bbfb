/*
 * Activates the app with the social SDK once the player's tracking choice is known. Initialize
 * stores the SDK first, since the other functions reach it through Sdk(), and then OnInitialize
 * runs either directly or from InitCallback. It activates at once when no consent is needed or the
 * status is settled, and otherwise waits for one status change.
 */
#include "gm_client/connectors/kov_social_controller.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/core/number_text.h"
#include "engine/time/time.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovSocialController", foundation::DebugLevels::Debug);

struct State {
  std::shared_ptr<SocialSdk> sdk;
};

SocialSdk& Sdk() { return *ClassState<State>().sdk; }

void ActivateApp(bool isTrackingAllowed) {
  kLog.Debug(fmt::format("AdvertiserTrackingEnabled: {}", BoolText(isTrackingAllowed)));
  // Set first, so that the activation is sent under the player's choice.
  Sdk().SetAdvertiserTrackingEnabled(isTrackingAllowed);
  Sdk().ActivateApp();
  kLog.Info("The app is activated");
}

void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
  // Denied and Restricted still activate the app, but with tracking off.
  ActivateApp(status == IDFAAuthorizationStatus::Authorized);
}

void OnInitialize() {
  if (!KovGmIDFAController::IsAuthorizationNeeded()) return ActivateApp(true);
  const IDFAAuthorizationStatus status = KovGmIDFAController::AuthorizationStatus();
  if (status != IDFAAuthorizationStatus::NotDetermined) return OnAuthorizationStatusChanged(status);
  kLog.Debug("Wait for authorization!");
  KovGmIDFAController::AuthorizationStatusChanged().AddOnce(EngineLifetime(), OnAuthorizationStatusChanged);
}

void InitCallback() {
  kLog.Debug(fmt::format("IsInitialized: {}", BoolText(Sdk().IsInitialized())));
  // The SDK calls back on failure too, so the result has to be asked for.
  if (Sdk().IsInitialized()) {
    OnInitialize();
  } else {
    kLog.Error("The social SDK failed to initialize");
  }
}

void OnGameShown(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

}  // namespace

void KovSocialController::Initialize(std::shared_ptr<SocialSdk> sdk) {
  ClassState<State>().sdk = std::move(sdk);
  if (Sdk().IsInitialized()) {
    OnInitialize();
    kLog.Debug("The social SDK is initialized already", "Initialize");
  } else {
    // LocalSocialSdk calls InitCallback inside this call, so with it the activation is logged
    // before the line below.
    Sdk().Initialize({EngineLifetime(), InitCallback}, {EngineLifetime(), OnGameShown});
    kLog.Debug("The social SDK is being initialized", "Initialize");
  }
}

}  // namespace gm_client
