#pragma once

#include "app_shell/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace app_shell {

/// An on/off switch with a sliding knob and a bar that fills.
class SliderButton final : public Component {
 public:
  struct Fields {
    /// A click on it flips the switch.
    Ref<Button> button;
    /// Filled when on.
    Ref<Image> activeImage;
    /// Where the knobs stand in either state. All four have the same parent.
    Ref<SceneObject> enabledPosition;
    Ref<SceneObject> disabledPosition;
    /// One knob shows when on, the other when off.
    Ref<SceneObject> enabledKnob;
    Ref<SceneObject> disabledKnob;
  };

  explicit SliderButton(Fields fields) : _fields(fields) {}

  /// Whenever a state is set, by a finger or by code: `Clicked`, and then one of the other two.
  Event<>& Clicked() { return _clicked; }
  Event<>& SwitchedOn() { return _switchedOn; }
  Event<>& SwitchedOff() { return _switchedOff; }

  bool IsEnabled() const { return _isEnabled; }
  /// Takes the state at once.
  void Initialize(bool isEnabled) { SetState(isEnabled, true); }
  void SwitchState() { SetState(!_isEnabled, false); }
  void SetState(bool isEnabled, bool instant);

 private:
  void Awake() override;
  void IsOpened(bool status);

  Fields _fields;
  bool _isEnabled = true;
  /// Owns the tweens of the latest change.
  Scope _sliding;
  Event<> _clicked;
  Event<> _switchedOn;
  Event<> _switchedOff;
};

}  // namespace app_shell
