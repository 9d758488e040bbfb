#pragma once

#include "app_shell/navigation/overlay_manager.h"
#include "app_shell/navigation/panel_manager.h"
#include "app_shell/navigation/popup_manager.h"

namespace app_shell {

/// The way to the three layers of screens: `Nav::Panel()->ChangePanel(...)`, `Nav::Popup()->Register(...)`.
/// As a component of the scene it answers the back key.
class Nav final : public Component {
 public:
  /// Each is found in the scene when it is first asked for, and is empty if there is none.
  static Ref<PanelManager> Panel();
  static Ref<PopupManager> Popup();
  static Ref<OverlayManager> Overlay();

  /// Closes a popup that has a close button, and goes back to the main menu. There, two calls within a second quit.
  static void HandleEscapeButton();

 private:
  void Update() override;
};

}  // namespace app_shell
