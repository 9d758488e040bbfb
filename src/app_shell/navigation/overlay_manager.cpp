/*
 * Opens and closes the views of the overlay layer. Opening by name refuses an occupied layer, then
 * builds default params and joins the opening by params, which installs the new view even over an
 * open one. Close starts the view's own closing, and ContentClosed runs once the view reports its
 * end.
 */
#include "app_shell/navigation/overlay_manager.h"

#include <fmt/format.h>

#include "foundation/core/kov_log.h"

namespace app_shell {
namespace {

constexpr foundation::KovLog kLog("OverlayManager", foundation::DebugLevels::Info);

}  // namespace

Ref<ContentBase> OverlayManager::Open(std::string_view contentType) {
  if (const Ref<OverlayView> active = ActiveOverlayView()) {
    kLog.Error(
        fmt::format("Can NOT open {} overlay because {} is ALREADY active!", contentType, active->ContentType()));
    return {};
  }
  return Open(std::make_shared<OverlayParams>(contentType));
}

Ref<ContentBase> OverlayManager::Open(const std::shared_ptr<OverlayParams>& overlayParams) {
  // An overlay caught in its closing animation is finished first, so that its Closed still reaches
  // the layer; after Initialize has renewed the subscriptions that report would be lost.
  if (const Ref<OverlayView> active = ActiveOverlayView(); active && active->IsClosing()) active->FinishClosing();
  const Ref<OverlayView> overlay = Initialize(overlayParams).As<OverlayView>();
  if (!overlay) return {};
  kLog.Debug("Opening Overlay: " + overlayParams->contentType);
  overlay->BeginOpening();
  overlay->OpenOverlay(overlayParams);
  return overlay;
}

void OverlayManager::Close() {
  const Ref<OverlayView> overlay = ActiveOverlayView();
  // During the closing animation a further call ends here, so Closing is not raised twice for one
  // closing.
  if (!overlay || overlay->IsClosing()) return;
  ContentManagerBase::Close();
  kLog.Debug("Closing Overlay: " + overlay->ContentType());
  overlay->Close();
}

void OverlayManager::CloseButtonClicked() {
  if (!ActiveOverlayView()) return kLog.Error("ActiveOverlayView is NULL!");
  ActiveOverlayView()->CloseButtonClicked();
}

void OverlayManager::ContentClosed(bool isSuccess) {
  if (const Ref<OverlayView> overlay = ActiveOverlayView()) {
    // Noted before the base runs, because the base clears the active view.
    _previousOverlayView = overlay;
    kLog.Debug("Overlay Closed: " + overlay->ContentType());
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

}  // namespace app_shell
