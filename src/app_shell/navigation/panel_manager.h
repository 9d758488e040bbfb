#pragma once

#include <memory>
#include <string_view>

#include "app_shell/navigation/content_manager_base.h"
#include "app_shell/navigation/panel_view.h"

namespace app_shell {

/// The layer of full-screen panels.
class PanelManager final : public ContentManagerBase {
 public:
  Ref<PanelView> ActivePanelView() const { return ActiveView().As<PanelView>(); }
  /// The one that closed last.
  Ref<PanelView> PreviousPanelView() const { return _previousPanelView; }
  /// Throws `std::invalid_argument` for a type that is not defined.
  Ref<PanelView> GetPanelView(std::string_view contentType) const;

  /// Refused with an error while any panel is open.
  Ref<ContentBase> Open(std::string_view contentType);
  Ref<ContentBase> Open(const std::shared_ptr<PanelParams>& panelParams);

  /// Closes the open panel now and opens the other the length of a physics step later; with none open, at once.
  /// Nothing happens if it is the open one.
  void ChangePanel(std::string_view contentType);
  void ChangePanel(const std::shared_ptr<PanelParams>& panelParams);

  void Close() override;

 private:
  void ContentClosed(bool isSuccess) override;

  Ref<PanelView> _previousPanelView;
};

}  // namespace app_shell
