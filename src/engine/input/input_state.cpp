/*
 * Turns queued input into the touches, keys and wheel movement of one frame. BeginFrame first
 * clears what lasts a single frame, then takes entries in order until one does not fit, and leaves
 * that one and all after it for the next frame. Real fingers and the mouse gesture exclude each
 * other: a finger on the screen cancels the gesture's movement, and a press waits until the
 * gesture is idle.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/platform.h"

namespace engine {

void InputState::BeginFrame() {
  ForgetLastFrame();
  std::vector<InputQueue::Entry>& entries = CurrentPlatform().input._entries;
  auto next = entries.begin();
  while (next != entries.end() && Take(*next)) ++next;
  // The entry that was refused stays at the front, so nothing later can overtake it.
  entries.erase(entries.begin(), next);

  if (!fingers.empty()) {
    pointerPosition = fingers.front().position;
    gesture.Abandon();
  }
  // Comes after the queue, so that movement taken in this frame, or abandoned in it, already
  // counts.
  gesture.Step();
}

void InputState::ForgetLastFrame() {
  std::erase_if(fingers, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : fingers) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  pressedKeys.clear();
  wheelNotches = 0;
}

Touch* InputState::FindFinger(int id) {
  const auto found = std::ranges::find(fingers, id, &Touch::fingerId);
  return found != fingers.end() ? &*found : nullptr;
}

bool InputState::Take(const InputQueue::Entry& entry) {
  using Kind = InputQueue::Kind;
  switch (entry.kind) {
    case Kind::Press:
      return Press(entry.finger, entry.position);
    case Kind::Move:
      return Move(entry.finger, entry.position);
    case Kind::Release:
      return Lift(entry.finger, TouchPhase::Ended);
    case Kind::Cancel:
      return Lift(entry.finger, TouchPhase::Canceled);
    case Kind::Key:
      return PressKey(entry.key);
    case Kind::Hover:
      pointerPosition = entry.position;
      break;
    case Kind::Wheel:
      pointerPosition = entry.position;
      wheelNotches += entry.amount;
      gesture.Pinch(entry.position, entry.amount);
      break;
    case Kind::Twist:
      gesture.Twist(entry.amount);
      break;
  }
  return true;
}

bool InputState::Press(int id, Vec2 position) {
  // Abandoning makes the gesture lift its fingers; the press stays queued and is tried again each
  // frame until the gesture is idle.
  if (!gesture.IsIdle()) {
    gesture.Abandon();
    return false;
  }
  // An id whose touch has just ended is free again in the next frame, so the press waits. A press
  // for a finger that is still down is dropped.
  if (const Touch* touch = FindFinger(id)) return !touch->IsOver();
  if (isMultiTouchEnabled || fingers.empty()) fingers.push_back({.fingerId = id, .position = position});
  return true;
}

bool InputState::Move(int id, Vec2 position) {
  Touch* touch = FindFinger(id);
  if (touch == nullptr || touch->IsOver() || touch->position == position) return true;
  // A new touch shows the point where it came down for a whole frame, so its first movement waits.
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Moved;
  // Moves within a frame add up: from 10 to 14 to 20 gives a delta of 10.
  touch->delta += position - touch->position;
  touch->position = position;
  return true;
}

// A press, a move and a release queued together take three frames: Began, Moved, Ended.
bool InputState::Lift(int id, TouchPhase phase) {
  Touch* touch = FindFinger(id);
  if (touch == nullptr || touch->IsOver()) return true;
  // What the finger carries must first have followed it to its last position.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = phase;
  return true;
}

bool InputState::PressKey(Key key) {
  // WasPressed can tell of a key only once a frame, so a second press waits for the next.
  if (std::ranges::count(pressedKeys, key) > 0) return false;
  pressedKeys.push_back(key);
  return true;
}

}  // namespace engine
