#pragma once

#include "app_shell/navigation/overlay_view.h"

namespace app_shell {

/// Tells that there is no video to watch for a reward.
class AdsNotReadyOverlay final : public OverlayView {
 public:
  using OverlayView::OverlayView;
};

}  // namespace app_shell
