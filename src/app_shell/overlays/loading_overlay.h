#pragma once

#include "app_shell/navigation/overlay_view.h"

namespace app_shell {

/// Shows while an `AsyncPopupView` prepares its content.
class LoadingOverlay final : public OverlayView {
 public:
  using OverlayView::OverlayView;
};

}  // namespace app_shell
