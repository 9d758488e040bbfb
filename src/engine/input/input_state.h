#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/input/mouse_gesture.h"

namespace engine {

/// The engine's side of `Input`: turns the platform's queue into the touches and keys of one frame.
struct InputState {
  /// Takes as much of the queue as one frame can show without losing anything. The rest waits for the next.
  void BeginFrame();

  std::vector<Touch> fingers;
  MouseGesture gesture;
  std::vector<Key> pressedKeys;
  Vec2 pointerPosition;
  float wheelNotches = 0;
  bool isMultiTouchEnabled = true;
  bool isCursorVisible = true;

 private:
  void ForgetLastFrame();
  Touch* FindFinger(int id);

  // Each is false if what happened does not fit into this frame.
  bool Take(const InputQueue::Entry& entry);
  bool Press(int id, Vec2 position);
  bool Move(int id, Vec2 position);
  bool Lift(int id, TouchPhase phase);
  bool PressKey(Key key);
};

}  // namespace engine
