#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// `Canceled` is a finger that the game lost without its being lifted, as when the window loses the focus.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. It is `Began` for exactly one frame, at the point where it came down, and `Ended` or
/// `Canceled` for exactly one later frame, however short the touch was.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  /// No two touches of a frame share one.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Screen pixels.
  Vec2 position;
  /// Movement since the last frame; zero unless the phase is `Moved`.
  Vec2 delta;
  /// False for the two fingers of a mouse gesture, which move the view but press nothing.
  bool isPointer = true;
};

enum class Key { Back, Space, K, L };

/// What the player does in this frame. The left mouse button is a finger; the wheel and a drag with the right
/// button are the mouse gestures, which show as two fingers that pinch and twist.
class Input {
 public:
  /// In the order in which they came down. Valid until the next frame.
  static std::span<const Touch> Touches();

  /// Where the oldest pointing finger is; without one, where a finger or the mouse was last.
  static Vec2 PointerPosition();

  /// Whether the touches of this frame are those of a mouse gesture.
  static bool IsMouseGesture();
  /// Notches that the wheel turned in this frame, positive away from the player.
  static float WheelNotches();

  /// Whether the key went down in this frame.
  static bool WasPressed(Key key);

  /// While it is off, a finger that comes down beside another is ignored. On at first.
  static void SetMultiTouchEnabled(bool enabled);

  static bool IsCursorVisible();
  static void SetCursorVisible(bool visible);
};

}  // namespace engine
