/*
 * Sorts SDL events by type and passes them to the input queue, with positions turned into screen
 * coordinates by the layout. Fingers are remembered from touch to lift under small ids of their
 * own, and the left mouse button acts as finger 0. The right button turns sideways motion into a
 * twist. CancelAll forgets the held input as well as cancelling it, so late events for those
 * fingers are ignored.
 */
#include "host/input_translator.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace host {
namespace {

constexpr int kMouseFinger = 0;
/// The twist of a drag across the whole screen.
constexpr float kDegreesPerScreen = 180;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_k:
      return Key::K;
    case SDLK_l:
      return Key::L;
    default:
      return std::nullopt;
  }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      OnMotion(event.motion);
      break;
    case SDL_MOUSEWHEEL:
      OnWheel(event.wheel);
      break;
    case SDL_KEYDOWN:
      // Repeats from a held key are dropped, so holding it counts as one press.
      if (const std::optional<Key> key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) _queue.PressKey(*key);
      break;
    default:
      break;
  }
}

void InputTranslator::CancelAll() {
  for (const Finger& finger : std::exchange(_fingers, {})) _queue.Cancel(finger.id);
  if (std::exchange(_isLeftButtonDown, false)) _queue.Cancel(kMouseFinger);
  _twistX.reset();
}

void InputTranslator::OnFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives touches as fractions of the window: 0.5 in a window 800 points wide is 400.
  const Vec2 position = _layout.ToScreen(Vec2(event.x, event.y) * Vec2(_layout.points.width, _layout.points.height));
  const auto finger = std::ranges::find_if(_fingers, [&event](const Finger& known) {
    return known.device == event.touchId && known.idOnDevice == event.fingerId;
  });
  if (finger == _fingers.end()) {
    // A touch that begins off the screen is never remembered, so its later motion and lift end
    // here too.
    if (event.type != SDL_FINGERDOWN || !_layout.IsOnScreen(position)) return;
    _fingers.push_back({.device = event.touchId, .idOnDevice = event.fingerId, .id = FreeFingerId()});
    _queue.Press(_fingers.back().id, position);
    return;
  }
  // A lift carries a position as well, so the finger is moved there before it is released.
  _queue.Move(finger->id, position);
  if (event.type == SDL_FINGERUP) {
    _queue.Release(finger->id);
    _fingers.erase(finger);
  }
}

void InputTranslator::OnButton(const SDL_MouseButtonEvent& event) {
  const Vec2 position = _layout.ToScreen({event.x, event.y});
  const bool isPress = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_RIGHT) {
    // Having a value is what marks the right button as held; the first motion is measured from
    // here.
    _twistX = isPress ? std::optional(position.x) : std::nullopt;
  } else if (event.button == SDL_BUTTON_LEFT) {
    _isLeftButtonDown = isPress && _layout.IsOnScreen(position);
    if (_isLeftButtonDown) _queue.Press(kMouseFinger, position);
    if (!isPress) _queue.Release(kMouseFinger);
  }
}

void InputTranslator::OnMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 position = _layout.ToScreen({event.x, event.y});
  if (_isLeftButtonDown) {
    // A held button drags wherever the mouse goes, even off the screen; without one the mouse only
    // hovers.
    _queue.Move(kMouseFinger, position);
  } else {
    _queue.Hover(position);
  }
  if (_twistX) {
    // The exchange stores the new x and yields the old, so each motion counts only its own
    // distance.
    const float distance = position.x - std::exchange(*_twistX, position.x);
    // A distance of 200 over an area 800 wide twists by 45 degrees.
    _queue.Twist(distance / static_cast<float>(_layout.Area().size.width) * kDegreesPerScreen);
  }
}

void InputTranslator::OnWheel(const SDL_MouseWheelEvent& event) {
  const Vec2 position = _layout.ToScreen({event.mouseX, event.mouseY});
  if (_layout.IsOnScreen(position)) _queue.TurnWheel(position, event.preciseY);
}

// The lowest id not in use, starting above the mouse's: with 1 and 3 held it gives 2. Ids are used
// again once their finger lifts.
int InputTranslator::FreeFingerId() const {
  int id = kMouseFinger + 1;
  while (std::ranges::count(_fingers, id, &Finger::id) > 0) ++id;
  return id;
}

}  // namespace host
