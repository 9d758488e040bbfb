#pragma once

#include "app_shell/navigation/popup_view.h"
#include "gm_client/hub/kov_gm.h"

namespace app_shell {

/// Tells that the service wants a newer version of the game.
class UpdateRequiredPopup final : public PopupView {
 public:
  using PopupView::PopupView;

  /// The popup stays open.
  static void OnOkButtonClicked() { gm_client::KovGm::OpenStorePage(); }
};

}  // namespace app_shell
