/*
 * Shrinks the button on a press and clicks it on the release, guided by two flags that the pointer
 * calls set and clear.
 */
#include "app_shell/hud/kov_button.h"

#include "engine/tween/tween.h"

namespace app_shell {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

void KovButton::OnPointerEnter(const PointerEvent& event) {
  Button::OnPointerEnter(event);
  _isTargeted = true;
}

void KovButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  _isPressed = true;
  tween::Scale(this, Object(), kPressedScale, kScaleSeconds);
}

void KovButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  _isTargeted = false;
  ExitButtonInteraction();
}

void KovButton::OnPointerUp(const PointerEvent& /*event*/) {
  // Sliding off clears both flags and coming back sets only `_isTargeted`, so the release after
  // that stops here.
  if (!_isPressed || !_isTargeted) return;
  Click();
  ExitButtonInteraction();
}

// Also runs when a pointer leaves without having pressed.
void KovButton::ExitButtonInteraction() {
  _isPressed = false;
  tween::Scale(this, Object(), 1.0f, kScaleSeconds);
}

}  // namespace app_shell
