/*
 * Listens to the connection status while open, and closes on the first report of a connection.
 */
#include "app_shell/overlays/no_internet_overlay.h"

#include "foundation/device/internet_connection_controller.h"

namespace app_shell {

using foundation::InternetConnectionController;

void NoInternetOverlay::Open(const std::shared_ptr<OverlayParams>& overlayParams) {
  OverlayView::Open(overlayParams);
  // The status at opening is not looked at; only a later change closes the overlay.
  InternetConnectionController::StatusChanged().Add(this, &NoInternetOverlay::OnInternetStatusChanged);
}

void NoInternetOverlay::Close() {
  OverlayView::Close();
  InternetConnectionController::StatusChanged().RemoveAll(this);
}

void NoInternetOverlay::OnInternetStatusChanged(bool hasConnection) {
  if (hasConnection) CloseOverlay();
}

}  // namespace app_shell
