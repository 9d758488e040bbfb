/*
 * Turns pointer callbacks into press, tap and drag events. A press is recorded at once, but a drag
 * is announced by a routine that waits until `OnDrag` has seen the pointer move far enough.
 * `Toggle` switches the events on and off in mid-press, and a flag holds back the beginning of a
 * drag until it can be reported. The events and the pressed state belong to the class, while the
 * progress of a drag belongs to the object.
 */
#include "foundation/input/input_controller.h"

#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "foundation/routines/coroutine_controller.h"

namespace foundation {
namespace {

constexpr std::string_view kWaitJoystickCoroutineKey = "WaitForJoystick";
/// In inches.
constexpr float kInitialInputThreshold = 0.005f;
constexpr double kLongestTap = 0.2;
/// In pixels, from the latest press of any finger.
constexpr float kTapRadius = 50;

struct State {
  bool isPressed = false;
  Event<bool> pressed;
  Event<Vec2> pointerDown;
  Event<> pointerUp;
  Event<Vec2> tapped;
  Event<Vec3> dragBegin;
  Event<Vec2, Vec2> dragging;
  Event<Vec3> scaledDragging;
  Event<Vec3, Vec3> dragInProgress;
  Event<const PointerEvent&> dragEnd;
};

// The flag changes before the event, so handlers that read `IsPressed` see the new value. The
// event is raised even if the value is the same as before.
void SetPressed(bool pressed) {
  ClassState<State>().isPressed = pressed;
  InputController::Pressed().Invoke(pressed);
}

void StopWaitingForJoystick() { CoroutineController::StopIfRunning(kWaitJoystickCoroutineKey); }

/// Up the screen is away from the camera.
Vec3 OnGround(Vec2 direction) {
  const Ref<Camera> camera = Camera::Main();
  // Only the yaw counts, so a camera that looks down does not tilt the result. Without a camera,
  // (3, 4) becomes (3, 0, 4).
  const float yaw = camera ? ToEuler(camera->Object().Rotation()).y : 0;
  return AngleAxis(yaw, kUp) * Vec3(direction.x, 0, direction.y);
}

}  // namespace

bool InputController::IsPressed() { return ClassState<State>().isPressed; }

Event<bool>& InputController::Pressed() { return ClassState<State>().pressed; }

Event<Vec2>& InputController::PointerDown() { return ClassState<State>().pointerDown; }

Event<>& InputController::PointerUp() { return ClassState<State>().pointerUp; }

Event<Vec2>& InputController::Tapped() { return ClassState<State>().tapped; }

Event<Vec3>& InputController::DragBegin() { return ClassState<State>().dragBegin; }

Event<Vec2, Vec2>& InputController::Dragging() { return ClassState<State>().dragging; }

Event<Vec3>& InputController::ScaledDragging() { return ClassState<State>().scaledDragging; }

Event<Vec3, Vec3>& InputController::DragInProgress() { return ClassState<State>().dragInProgress; }

Event<const PointerEvent&>& InputController::DragEnd() { return ClassState<State>().dragEnd; }

void InputController::OnAwake() { Input::SetMultiTouchEnabled(_fields.multiTouchEnabled); }

// Forgets the joystick and any drag still waiting to begin. Switching on under a held finger
// replays the last reported beginning, so that listeners get a direction without waiting for the
// finger to move.
void InputController::Toggle(bool on) {
  _joystickEnabled = false;
  _active = on;
  _fields.raycastCatcher->Object().SetActive(on);
  if (on && IsPressed()) {
    if (_lastBeginEvent) OnDrag(*_lastBeginEvent);
    // Set after the replay, because `OnDrag` clears it. The next drag event that gets through then
    // raises `DragBegin` first.
    _isBeginHeldBack = true;
  }
  StopWaitingForJoystick();
}

void InputController::Reset() {
  SetPressed(false);
  Toggle(false);
}

// On a screen of 1000 by 2000, a pointer at (750, 1000) gives (250, 0) for `ScreenSpace` and
// (0.75, 0.5) for `ScaledScreenSpace`. `LocalJoystick` gives the offset in pixels from where the
// press began.
Vec2 InputController::CalculateInputDirection(const PointerEvent& event) const {
  const Vec2 screen(Screen::Width(), Screen::Height());
  switch (_fields.inputType) {
    case InputType::LocalJoystick:
      return event.position - event.pressPosition;
    case InputType::ScreenSpace:
      return event.position - screen * 0.5f;
    case InputType::ScaledScreenSpace:
      return event.position / screen;
  }
  return event.position;
}

void InputController::OnPointerDown(const PointerEvent& event) {
  if (_active) PointerDown().Invoke(event.pressPosition);
  // Recorded even while inactive, and overwritten by each further finger.
  _pointerDownTime = Time::RealNow();
  _pointerDownPoint = event.pressPosition;
  SetPressed(true);
}

void InputController::OnPointerUp(const PointerEvent& event) {
  if (_active) {
    // Comes before `PointerUp` and before the pressed state is cleared, so a tap's handlers still
    // find `IsPressed` true.
    if (IsTap(event)) Tapped().Invoke(event.pressPosition);
    PointerUp().Invoke();
  }
  // A drag that never passed the threshold is dropped here without a `DragBegin`.
  StopWaitingForJoystick();
  SetPressed(false);
  _isBeginHeldBack = false;
}

// Compares where the released finger was pressed with the latest press, so a finger lifted after
// another went down far away is no tap. How far the finger itself moved plays no part. The
// tolerance keeps a press of exactly the limit out despite rounding.
bool InputController::IsTap(const PointerEvent& release) const {
  return Time::RealNow() - _pointerDownTime + Time::kTolerance < kLongestTap &&
         glm::distance(_pointerDownPoint, release.pressPosition) < kTapRadius;
}

void InputController::OnBeginDrag(const PointerEvent& event) {
  // Copies the event, since the wait can outlast this call. A wait that was stopped begins
  // nothing.
  const auto onFinished = [this, event](bool stopped) {
    if (!stopped) BeginDrag(event);
  };
  CoroutineController::StartCoroutine(
      this, WaitForJoystick(),
      {.key = kWaitJoystickCoroutineKey, .overrideIfExists = true, .onFinished = {this, onFinished}});
}

// Ends once `OnDrag` sets the flag, and without waiting a frame if it is set already.
Routine InputController::WaitForJoystick() {
  while (!_joystickEnabled) co_await NextFrame();
}

void InputController::BeginDrag(const PointerEvent& event) {
  _idle = false;
  if (_active) {
    DragBegin().Invoke(Vec3(event.pressPosition, 0));
    _lastBeginEvent = event;
  } else {
    // `OnDrag` raises the missing `DragBegin` if the input becomes active during this drag.
    _isBeginHeldBack = true;
  }
}

void InputController::OnDrag(const PointerEvent& event) {
  // The threshold grows with the pixel density: at 400 dots per inch it is 2 pixels. Once passed,
  // it stays passed until the drag ends or `Toggle` runs, even if the finger returns.
  if (glm::distance(event.position, event.pressPosition) > Screen::Dpi() * kInitialInputThreshold) {
    _joystickEnabled = true;
  }
  const Vec2 direction = CalculateInputDirection(event);
  // This type reports through this event alone, and neither the threshold nor `_active` holds it
  // up.
  if (_fields.inputType == InputType::ScaledScreenSpace) return ScaledDragging().Invoke(Vec3(direction, 0));
  if (!_active || (_fields.inputType == InputType::LocalJoystick && !_joystickEnabled)) return;

  // The exchange makes a held-back beginning go out once, ahead of the movement that belongs to
  // it.
  if (std::exchange(_isBeginHeldBack, false)) DragBegin().Invoke(Vec3(event.pressPosition, 0));
  Dragging().Invoke(event.position, event.delta);
  DragInProgress().Invoke(OnGround(direction), Vec3(direction, 0));
}

void InputController::OnEndDrag(const PointerEvent& event) {
  // The next drag has to pass the threshold afresh.
  _joystickEnabled = false;
  _idle = true;
  if (_active) {
    DragEnd().Invoke(event);
  } else {
    // The drag ended unreported, so its beginning must not be announced in a later one.
    _isBeginHeldBack = false;
  }
}

}  // namespace foundation
