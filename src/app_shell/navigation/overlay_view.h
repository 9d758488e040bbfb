#pragma once

#include <memory>

#include "app_shell/navigation/modal_view.h"

namespace app_shell {

/// A screen above panels and popups. Ask `Nav::Overlay()` to open it; it may close itself.
class OverlayView : public ModalView {
 public:
  using ModalView::ModalView;

  void OpenOverlay(const std::shared_ptr<OverlayParams>& overlayParams);
  void Close() override;
  void CloseOverlay() { Close(); }

 protected:
  /// Shows the overlay. An override fills it from the params.
  virtual void Open(const std::shared_ptr<OverlayParams>& overlayParams) { ContentBase::Open(overlayParams); }

 private:
  void CloseLayer() final;

  std::shared_ptr<OverlayParams> _overlayParams;
};

}  // namespace app_shell
