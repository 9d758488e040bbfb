#pragma once

#include "app_shell/layer.h"
#include "engine/ui/button.h"

namespace app_shell {

/// A button whose object shrinks under the finger. A finger that has once slid off it no longer clicks it.
class KovButton final : public Button {
 public:
  struct Fields {
    bool interactable = true;
  };

  explicit KovButton(Fields fields) : Button({.interactable = fields.interactable, .pressedScale = 1}) {}

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// The release has clicked already.
  void OnPointerClick(const PointerEvent& /*event*/) override {}

 private:
  void ExitButtonInteraction();

  bool _isTargeted = false;
  bool _isPressed = false;
};

}  // namespace app_shell
