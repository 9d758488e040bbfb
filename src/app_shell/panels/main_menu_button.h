#pragma once

#include <memory>

#include "app_shell/navigation/content_params.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace app_shell {

/// Base of the main menu's buttons. One answers clicks between `Initialize` and `Dispose`.
class MainMenuButton : public Component {
 public:
  struct Fields {
    Ref<Button> button;
    /// May be empty.
    Ref<Image> exclamationMark;
  };

  explicit MainMenuButton(Fields fields) : _fields(fields) {}

  virtual void Initialize();
  virtual void Dispose();

  void ToggleInteraction(bool toggle) const { _fields.button->SetInteractable(toggle); }
  /// While it shows, the mark pulses once a second.
  virtual void EnableExclamationMark(bool enabled);

 protected:
  /// Closes the popup if it is the open one, and otherwise has it replace that. Does nothing, and gives false, while
  /// it is waiting to open.
  static bool TogglePopup(const std::shared_ptr<PopupParams>& popup);

 private:
  virtual void OnPressed() = 0;

  void AnimateExclamationMark();

  Fields _fields;
  /// Owns the mark's one loop.
  Scope _markLoop;
};

}  // namespace app_shell
