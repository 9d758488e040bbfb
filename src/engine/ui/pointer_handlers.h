#pragma once

#include "engine/core/math.h"

namespace engine {

/// What a handler is told about a finger. Positions are in screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  /// The movement in this frame.
  Vec2 delta{};
  Vec2 pressPosition{};
};

/// A component that takes presses. A press goes to the topmost widget that catches it, and from there up to the
/// nearest object with an enabled handler.
///
/// The order is enter, down, then exit and enter as the finger leaves and returns, then up, and over the element
/// click and exit. Up arrives whatever happens meanwhile, unless the handler is destroyed. A press that is cancelled,
/// or taken over by another object's drag, ends with exit and up.
class PressHandler {
 public:
  virtual ~PressHandler() = default;

  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that takes drags, found in the same way as a `PressHandler` but apart from it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// Whether a finger that comes down now is for this handler alone, and presses nothing.
  virtual bool WantsWholeTouch() const { return false; }

  /// The finger is down where this handler would get its drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In every frame in which the finger moves, that of the beginning included, while the handler is enabled.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  /// Follows every beginning, just before the press's up.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
