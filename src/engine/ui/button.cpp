/*
 * Turns the pointer calls that the button gets into a press depth, and that depth into a smaller,
 * tinted picture. Enter and exit only flip a flag, `Update` moves the depth by real time, and
 * `Restyle` reads it.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/time/time.h"

namespace engine {

void Button::Restyle(Appearance& appearance) const {
  if (!_fields.interactable) appearance.tint = appearance.tint * _fields.disabledTint;
  if (_depth == 0) return;
  appearance.tint = appearance.tint * Lerp(kWhite, _fields.pressedTint, _depth);
  const float scale = Lerp(1.0f, _fields.pressedScale, _depth);
  const Vec3 center = Object().World().TransformPoint({Rectangle().LocalRect().Center(), 0});
  // Keeps the centre in place, as a point p is drawn at p * zoom + shift. With a centre at 100,
  // zoom 1 and scale 0.94 the shift grows by 6, and 94 + 6 is 100 again. It needs the zoom from
  // before the next line.
  appearance.shift += center * (appearance.zoom * (1 - scale));
  appearance.zoom *= scale;
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) { _isUnderFinger = true; }

void Button::OnPointerExit(const PointerEvent& /*event*/) { _isUnderFinger = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

void Button::Click() {
  if (!IsActiveAndEnabled()) return;
  if (!_fields.interactable) {
    Audio::Play(_fields.refusedSound);
    return;
  }
  _clicked.Invoke();
  Audio::Play(_fields.clickSound);
}

void Button::OnDisable() {
  _isUnderFinger = false;
  _depth = 0;
}

void Button::Update() {
  constexpr float kSinkSeconds = 0.05f;
  constexpr float kRiseSeconds = 0.12f;
  const bool isPressed = _isUnderFinger && _fields.interactable;
  // The negative divisor makes the depth fall on release, from 1 to 0 in 0.12 seconds.
  _depth = Clamp01(_depth + Time::RealDelta() / (isPressed ? kSinkSeconds : -kRiseSeconds));
}

}  // namespace engine
