/*
 * Turns a click or a call from code into a new switch state, tells the listeners and slides the
 * knobs and the bar to match.
 */
#include "app_shell/popups/slider_button.h"

#include "engine/tween/tween.h"

namespace app_shell {

void SliderButton::Awake() { _fields.button->Clicked().Add(this, &SliderButton::SwitchState); }

void SliderButton::SetState(bool isEnabled, bool instant) {
  constexpr float kKnobSeconds = 0.5f;
  constexpr float kFillSeconds = 0.58f;
  _isEnabled = isEnabled;
  // Lets go of the previous change's tweens, so that a quick second flip does not pull the knobs
  // both ways.
  _sliding.Renew();
  // Listeners are called before the slide starts, but already find the new value in IsEnabled.
  IsOpened(isEnabled);

  const auto play = [instant](Tween change) {
    if (instant) change.Complete();
  };
  // Local, because a switch is also set while its popup is still growing.
  const float knobX = (isEnabled ? _fields.enabledPosition : _fields.disabledPosition)->LocalPosition().x;
  // The hidden knob moves too, so that it appears in the right place at the next flip.
  play(tween::LocalMoveAxis(_sliding, _fields.enabledKnob, tween::Axis::X, knobX, kKnobSeconds));
  play(tween::LocalMoveAxis(_sliding, _fields.disabledKnob, tween::Axis::X, knobX, kKnobSeconds));
  play(tween::Fill(_sliding, _fields.activeImage, isEnabled ? 1.0f : 0.0f, kFillSeconds));
}

void SliderButton::IsOpened(bool status) {
  _fields.enabledKnob->SetActive(status);
  _fields.disabledKnob->SetActive(!status);
  _clicked.Invoke();
  (status ? _switchedOn : _switchedOff).Invoke();
}

}  // namespace app_shell
