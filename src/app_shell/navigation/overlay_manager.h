#pragma once

#include <memory>
#include <string_view>

#include "app_shell/navigation/content_manager_base.h"
#include "app_shell/navigation/overlay_view.h"

namespace app_shell {

/// The layer above the popups.
class OverlayManager final : public ContentManagerBase {
 public:
  Ref<OverlayView> ActiveOverlayView() const { return ActiveView().As<OverlayView>(); }
  /// The one that closed last.
  Ref<OverlayView> PreviousOverlayView() const { return _previousOverlayView; }
  Ref<OverlayView> GetOverlayView(std::string_view contentType) const { return ViewOf<OverlayView>(contentType); }

  /// Animated. Refused with an error while any overlay is open.
  Ref<ContentBase> Open(std::string_view contentType);
  /// Takes the place of an open overlay without closing it.
  Ref<ContentBase> Open(const std::shared_ptr<OverlayParams>& overlayParams);

  void Close() override;
  void CloseButtonClicked();

 private:
  void ContentClosed(bool isSuccess) override;

  Ref<OverlayView> _previousOverlayView;
};

}  // namespace app_shell
