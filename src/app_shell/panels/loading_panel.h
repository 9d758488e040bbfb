#pragma once

#include <memory>

#include "app_shell/navigation/panel_view.h"

namespace app_shell {

/// Shows from the start until the first level is there.
class LoadingPanel final : public PanelView {
 private:
  void Open(const std::shared_ptr<PanelParams>& panelParams) override {
    PanelView::Open(panelParams);
    SetSuccess(false);
  }
};

}  // namespace app_shell
