/*
 * Answers the game's questions about input straight from the shared InputState, which
 * InputState::BeginFrame refreshes once a frame. The setters write to the same state.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/input/input_state.h"

namespace engine {

// The gesture's two fingers stand in for the real ones while they are down. The span points into
// the state itself, so it does not outlast the frame.
std::span<const Touch> Input::Touches() {
  const InputState& state = ClassState<InputState>();
  return IsMouseGesture() ? state.gesture.Touches() : state.fingers;
}

Vec2 Input::PointerPosition() { return ClassState<InputState>().pointerPosition; }

bool Input::IsMouseGesture() { return !ClassState<InputState>().gesture.Touches().empty(); }

float Input::WheelNotches() { return ClassState<InputState>().wheelNotches; }

bool Input::WasPressed(Key key) { return std::ranges::count(ClassState<InputState>().pressedKeys, key) > 0; }

void Input::SetMultiTouchEnabled(bool enabled) { ClassState<InputState>().isMultiTouchEnabled = enabled; }

bool Input::IsCursorVisible() { return ClassState<InputState>().isCursorVisible; }

void Input::SetCursorVisible(bool visible) { ClassState<InputState>().isCursorVisible = visible; }

}  // namespace engine
