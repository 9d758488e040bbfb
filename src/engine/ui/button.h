#pragma once

#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

/// Clicks when a press on it is released over it. Its whole rectangle catches the pointer, interactable or not.
///
/// It sinks and darkens under the finger and is dull while not interactable. That changes only the picture, never a
/// transform or a colour, so tweens on either are not disturbed.
class Button : public Widget, public PressHandler {
 public:
  struct Fields {
    bool interactable = true;
    /// How large it is drawn while pressed.
    float pressedScale = 0.94f;
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    Color disabledTint{0.62f, 0.62f, 0.66f, 1};
    /// Played by each click, after its handlers: the click that switches sound on is heard.
    Sound clickSound;
    /// Played instead by a click while it is not interactable.
    Sound refusedSound;
  };

  explicit Button(Fields fields) : _fields(std::move(fields)) {}

  Event<>& Clicked() { return _clicked; }

  bool IsInteractable() const { return _fields.interactable; }
  void SetInteractable(bool interactable) { _fields.interactable = interactable; }

  void Restyle(Appearance& appearance) const override;
  bool CatchesPointer() const override { return true; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  /// Raises `Clicked` if the button is enabled and interactable.
  void Click();

  void OnDisable() override;
  void Update() override;

 private:
  Fields _fields;
  Event<> _clicked;
  bool _isUnderFinger = false;
  /// From 0 at rest to 1 when fully pressed.
  float _depth = 0;
};

}  // namespace engine
