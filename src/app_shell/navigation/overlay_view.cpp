/*
 * Shows and hides an overlay, either with the scale animation or at once, as the params of its
 * current opening say.
 */
#include "app_shell/navigation/overlay_view.h"

#include "app_shell/navigation/nav.h"
#include "engine/scene/scene_object.h"

namespace app_shell {

void OverlayView::OpenOverlay(const std::shared_ptr<OverlayParams>& overlayParams) {
  _overlayParams = overlayParams;
  Open(overlayParams);
  SetCloseButtonVisibility(false);
  if (overlayParams->animationEnabled) {
    Object().SetLocalScale(Vec3(kSmallScale));
    Grow();
  } else {
    // An earlier animated closing leaves the object at 0.3 of its size, so the full scale has to
    // be restored here.
    Object().SetLocalScale(Vec3(1));
    FinishOpening();
  }
}

void OverlayView::Close() {
  if (!BeginClosing()) return;
  if (_overlayParams->animationEnabled) {
    Shrink();
  } else {
    FinishClosing();
  }
}

void OverlayView::CloseLayer() { Nav::Overlay()->Close(); }

}  // namespace app_shell
