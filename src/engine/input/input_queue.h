#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

/// What the player has done and the engine has not seen yet. The host adds to it between frames. Positions are
/// screen pixels, and `finger` is any number from 0 up that no other finger on the screen has.
class InputQueue {
 public:
  void Press(int finger, Vec2 position) { Add({.kind = Kind::Press, .finger = finger, .position = position}); }
  void Move(int finger, Vec2 position) { Add({.kind = Kind::Move, .finger = finger, .position = position}); }
  void Release(int finger) { Add({.kind = Kind::Release, .finger = finger}); }
  void Cancel(int finger) { Add({.kind = Kind::Cancel, .finger = finger}); }

  /// The mouse has moved without pressing anything.
  void Hover(Vec2 position) { Add({.kind = Kind::Hover, .position = position}); }
  /// Positive notches spread the fingers, which brings the view nearer to `position`.
  void TurnWheel(Vec2 position, float notches) { Add({.kind = Kind::Wheel, .position = position, .amount = notches}); }
  /// Turns the fingers anticlockwise about the middle of the screen.
  void Twist(float degrees) { Add({.kind = Kind::Twist, .amount = degrees}); }

  void PressKey(Key key) { Add({.kind = Kind::Key, .key = key}); }

 private:
  friend struct InputState;

  enum class Kind { Press, Move, Release, Cancel, Hover, Wheel, Twist, Key };

  struct Entry {
    Kind kind = Kind::Hover;
    int finger = 0;
    Vec2 position;
    float amount = 0;
    Key key = Key::Back;
  };

  void Add(const Entry& entry) { _entries.push_back(entry); }

  std::vector<Entry> _entries;
};

}  // namespace engine
