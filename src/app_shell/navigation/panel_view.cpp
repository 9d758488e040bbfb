/*
 * Stores the params before opening, so an `Open` override can already read `Parameters()`.
 */
#include "app_shell/navigation/panel_view.h"

namespace app_shell {

void PanelView::OpenPanel(const std::shared_ptr<PanelParams>& panelParams) {
  _panelParams = panelParams;
  Open(panelParams);
}

void PanelView::ClosePanel() {
  Close();
  OnClosed();
}

}  // namespace app_shell
