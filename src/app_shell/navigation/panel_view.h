#pragma once

#include <memory>

#include "app_shell/navigation/content_base.h"

namespace app_shell {

/// A screen that fills the display. It shows and hides at once, and raises no `Opened`.
class PanelView : public ContentBase {
 public:
  /// Keeps the params and opens.
  void OpenPanel(const std::shared_ptr<PanelParams>& panelParams);
  /// `Close`, then `OnClosed`.
  void ClosePanel();

  const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
  /// A copy of them.
  std::shared_ptr<PanelParams> GetParameters() const { return _panelParams->CreateShallowCopy(); }

 protected:
  /// Shows the panel. An override fills it from the params.
  virtual void Open(const std::shared_ptr<PanelParams>& panelParams) { ContentBase::Open(panelParams); }

 private:
  std::shared_ptr<PanelParams> _panelParams;
};

/// A panel that keeps popups waiting while it animates.
class IPanelAnimationsHandler {
 public:
  virtual ~IPanelAnimationsHandler() = default;

  /// With whether they were skipped.
  virtual Event<bool>& AllAnimationsFinished() = 0;
  virtual bool IsAnimationsFinished() const = 0;
};

}  // namespace app_shell
