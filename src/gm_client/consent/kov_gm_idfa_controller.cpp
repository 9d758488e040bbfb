/*
 * Decides whether the game has to wait for a tracking prompt, and holds the callback, events and
 * remote switches that belong to it. On this host IsAuthorizationNeeded returns false, so
 * TryToInitiateAuthorization stores the callback and ExecuteCallback runs it before the call
 * returns. TriggerRequestAuthorization chooses between the game's own overlay and
 * RequestAuthorization by a remote switch.
 */
#include "gm_client/consent/kov_gm_idfa_controller.h"

#include <array>
#include <utility>

#include "engine/core/class_state.h"
#include "gm_client/remote/remote_variable.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovGmIDFAController", foundation::DebugLevels::Debug);

struct Switches {
  RemoteInt interval{"idfaAuthorizationInterval", 3};
  RemoteInt initialThreshold{"idfaAuthorizationInitialThreshold", 1};
  RemoteBool isEnabled{"idfaAuthorizationEnabled", true};
  RemoteBool withCustomUi{"idfaAuthorizationWithCustomUi", false};
};

struct State {
  Action callback;
  Event<IDFAAuthorizationStatus> statusChanged;
  Event<bool, bool> customUiInitiated;
  Event<bool, bool, int> nativeUiInitiated;
};

}  // namespace

std::string_view NameOf(IDFAAuthorizationStatus status) {
  // The order must follow the enum, which begins at -1: Denied is 2, so its index is 2 - (-1) = 3.
  // A value outside the enum makes at() throw.
  constexpr std::array kNames{"NotNecessary", "NotDetermined", "Restricted", "Denied", "Authorized"};
  return kNames.at(static_cast<int>(status) - static_cast<int>(IDFAAuthorizationStatus::NotNecessary));
}

void KovGmIDFAController::Initialize() { ClassState<Switches>(); }

bool KovGmIDFAController::IsAuthorizationNeeded() {
  kLog.Debug("Request Authorization is ONLY avaliable in iOS");
  return false;
}

void KovGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/, Action callback) {
  ClassState<State>().callback = std::move(callback);
  if (!IsAuthorizationNeeded()) ExecuteCallback();
}

// The slot is emptied before the callback runs, so a callback that enters the gate again can store
// a new one without losing it.
void KovGmIDFAController::ExecuteCallback() { std::exchange(ClassState<State>().callback, {})(); }

void KovGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
  if (ClassState<Switches>().withCustomUi) {
    IDFACustomUiAuthorizationInitiated().Invoke(atStart, isInitial);
  } else {
    RequestAuthorization(false, false);
  }
}

void KovGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
  if (!ClassState<Switches>().isEnabled || kAuthorizationRequested.Get()) return;
  // Stored, so a later request, even after a restart, stops at the test above.
  kAuthorizationRequested.Set(true);
  IsAuthorizationNeeded();  // Logs why no prompt follows.
}

Event<IDFAAuthorizationStatus>& KovGmIDFAController::AuthorizationStatusChanged() {
  return ClassState<State>().statusChanged;
}

Event<bool, bool>& KovGmIDFAController::IDFACustomUiAuthorizationInitiated() {
  return ClassState<State>().customUiInitiated;
}

Event<bool, bool, int>& KovGmIDFAController::IDFANativeUiAuthorizationInitiated() {
  return ClassState<State>().nativeUiInitiated;
}

}  // namespace gm_client
