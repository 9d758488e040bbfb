/*
 * Gives the menu's buttons their click handling, a pulsing mark and a way to toggle popups. The
 * mark's delays and pulses live in `_markLoop`, so renewing that scope stops them together.
 */
#include "app_shell/panels/main_menu_button.h"

#include "app_shell/hud/pulse.h"
#include "app_shell/navigation/nav.h"
#include "engine/tween/tween.h"

namespace app_shell {

void MainMenuButton::Initialize() { _fields.button->Clicked().Add(this, &MainMenuButton::OnPressed); }

void MainMenuButton::Dispose() { _fields.button->Clicked().RemoveAll(this); }

void MainMenuButton::EnableExclamationMark(bool enabled) {
  if (!_fields.exclamationMark) return;
  _fields.exclamationMark->SetComponentEnabled(enabled);
  // Renewed even when enabling, or a second call would run two loops side by side.
  _markLoop.Renew();
  if (enabled) AnimateExclamationMark();
}

void MainMenuButton::AnimateExclamationMark() {
  constexpr float kBeforePulse = 0.4f;
  constexpr float kAfterPulse = 0.6f;
  tween::Delay(_markLoop, kBeforePulse, [this] {
    Pulse(_markLoop, _fields.exclamationMark->Object());
    tween::Delay(_markLoop, kAfterPulse, [this] { AnimateExclamationMark(); });
  });
}

bool MainMenuButton::TogglePopup(const std::shared_ptr<PopupParams>& popup) {
  PopupManager& popups = *Nav::Popup();
  if (popups.ExistsInQueue(popup->contentType)) return false;
  // Must be asked before `Close`, which would make an open popup look closed and have it opened
  // again.
  const bool wasOpen = popups.CompareActiveContentType(popup->contentType);
  popups.Close();
  if (!wasOpen) popups.Register(popup);
  return true;
}

}  // namespace app_shell
