/*
 * Opens the web address of the pressed link; a press elsewhere does nothing.
 */
#include "app_shell/overlays/consent_overlay.h"

#include "engine/application.h"

namespace app_shell {

void ConsentOverlay::OnPointerClick(const PointerEvent& event) {
  if (const auto link = _linkText->LinkAt(event.position)) Application::OpenUrl(*link);
}

}  // namespace app_shell
