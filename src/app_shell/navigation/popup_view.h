#pragma once

#include <any>
#include <memory>

#include "app_shell/navigation/modal_view.h"

namespace app_shell {

/// A screen over the panel, which grows when it opens and shrinks when it closes, in real time.
/// Ask `Nav::Popup()` to open and close it: these operations are the manager's, and there to be overridden.
class PopupView : public ModalView {
 public:
  using ModalView::ModalView;

  /// False if it refuses, in which case it also closes itself.
  virtual bool OpenPopup(const std::shared_ptr<PopupParams>& popupParams);
  /// Opens again with the params of the last opening.
  virtual bool RestorePopup(const std::any& info);

  void Close() override;
  virtual void ClosePopup() { Close(); }
  /// Without the animation, and without `Close`.
  virtual void ClosePopupNow();

 protected:
  /// Shows the popup. An override fills it from the params.
  virtual void Open(const std::shared_ptr<PopupParams>& popupParams) { ContentBase::Open(popupParams); }
  virtual void Restore(const std::any& /*info*/) { InternalActivateContent(); }

  /// An override gives its tweens to `Animation()`. Unless it ends with `FinishOpening`, `Opened` is never raised
  /// and the close button stays hidden.
  virtual void OpeningAnimation() { Grow(); }
  /// An override gives its tweens to `Animation()`, and ends with `FinishClosing`.
  virtual void ClosingAnimation() { Shrink(); }

 private:
  void CloseLayer() final;
};

}  // namespace app_shell
