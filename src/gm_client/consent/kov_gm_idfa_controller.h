#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "gm_client/hub/stored_value.h"
#include "gm_client/layer.h"

namespace gm_client {

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string_view NameOf(IDFAAuthorizationStatus status);

/// The gate before the operating system's prompt for consent to advertising tracking. This host has no such prompt:
/// the status stays `NotNecessary` and nobody is kept waiting.
class KovGmIDFAController {
 public:
  static constexpr StoredValue<bool> kAuthorizationRequested{"idfaAuthorizationRequested"};
  static constexpr StoredValue<bool> kAuthorizationInGameInitialShown{"idfaAuthorizationInGameInitialShown"};
  static constexpr StoredValue<int> kAuthorizationTotalTryCount{"idfaAuthorizationTotalTryCount"};

  /// A load hook, for when the first scene has woken: declares the gate's remote values.
  static void Initialize();

  static IDFAAuthorizationStatus AuthorizationStatus() { return IDFAAuthorizationStatus::NotNecessary; }
  static bool IsAuthorizationNeeded();

  /// The callback runs when the gate is done, which here is inside this call.
  static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, Action callback = {});
  /// Runs the callback that is still waiting, if there is one.
  static void ExecuteCallback();

  /// Asks for consent, through the game's own overlay first if the remote settings want that.
  static void TriggerRequestAuthorization(bool atStart, bool isInitial);
  /// Asks the operating system, once for each install.
  static void RequestAuthorization(bool atStart, bool isInitial);

  static Event<IDFAAuthorizationStatus>& AuthorizationStatusChanged();
  /// Asks the game's own overlay to open; with `atStart` and `isInitial`.
  static Event<bool, bool>& IDFACustomUiAuthorizationInitiated();
  /// Announces the operating system's prompt; with `atStart`, `isInitial` and the number of tries.
  static Event<bool, bool, int>& IDFANativeUiAuthorizationInitiated();
};

}  // namespace gm_client
