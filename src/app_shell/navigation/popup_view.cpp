/*
 * Runs the animations around a popup's opening and closing, and skips the opening one if `Open` or
 * `Restore` already began to close it.
 */
#include "app_shell/navigation/popup_view.h"

#include "app_shell/navigation/nav.h"

namespace app_shell {

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& popupParams) {
  Open(popupParams);
  SetCloseButtonVisibility(false);
  if (!IsClosing()) OpeningAnimation();
  return true;
}

bool PopupView::RestorePopup(const std::any& info) {
  Restore(info);
  SetCloseButtonVisibility(false);
  if (!IsClosing()) OpeningAnimation();
  return true;
}

void PopupView::Close() {
  if (BeginClosing()) ClosingAnimation();
}

void PopupView::ClosePopupNow() {
  // The result is ignored, so a popup already closing is finished as well.
  BeginClosing();
  FinishClosing();
}

void PopupView::CloseLayer() { Nav::Popup()->Close(); }

}  // namespace app_shell
