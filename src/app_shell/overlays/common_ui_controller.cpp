#include "app_shell/overlays/common_ui_controller.h"

#include <memory>

#include "app_shell/navigation/nav.h"
#include "app_shell/overlays/idfa_authorization_overlay.h"
#include "engine/core/class_state.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/hub/kov_gm_controller.h"

namespace app_shell {
namespace {

struct State {
  /// Owns the latest consent request while it waits for another overlay to close.
  Scope waiting;
};

void RequestUpdatePopup() {
  constexpr std::string_view kPopup = CommonContentTypes::kUpdateRequiredPopup;
  PopupManager& popups = *Nav::Popup();
  if (popups.CompareActiveContentType(kPopup) || popups.ExistsInQueue(kPopup)) return;
  popups.Register(kPopup, NavigationType::Stack);
}

}  // namespace

void CommonUiController::Initialize() {
  gm_client::KovGmControllerBase::UpdateRequired().Add(EngineLifetime(), OnUpdateRequired);
  gm_client::KovGmIDFAController::IDFACustomUiAuthorizationInitiated().Add(EngineLifetime(),
                                                                           OnIDFACustomUiAuthorizationInitiated);
}

void CommonUiController::OnUpdateRequired() {
  RequestUpdatePopup();
  // The tutorial's battle starts by itself and sweeps all popups away. This one must not be lost with them.
  Nav::Panel()->Opening().Add(EngineLifetime(), [](std::string_view panel) {
    if (panel == CommonContentTypes::kMainMenuPanel) RequestUpdatePopup();
  });
}

void CommonUiController::OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial) {
  const auto open = [=] {
    Nav::Overlay()->Open(std::make_shared<IDFAAuthorizationOverlayParams>(openedAtStart, isInitial));
  };
  Scope& waiting = ClassState<State>().waiting;
  waiting.Renew();
  if (Nav::Overlay()->ActiveView()) {
    Nav::Overlay()->Closed().AddOnce(waiting, open);
  } else {
    open();
  }
}

}  // namespace app_shell
