#pragma once

#include <memory>

#include "app_shell/navigation/overlay_view.h"

namespace app_shell {

/// Stays until the network is back.
class NoInternetOverlay final : public OverlayView {
 public:
  using OverlayView::OverlayView;

  void Close() override;

 private:
  void Open(const std::shared_ptr<OverlayParams>& overlayParams) override;
  void OnInternetStatusChanged(bool hasConnection);
};

}  // namespace app_shell
