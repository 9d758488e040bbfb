#pragma once

#include <array>
#include <span>

#include "engine/input/input.h"

namespace engine {

/// The two fingers that the wheel and the right button stand for. They come down together and lift together. The
/// first rests on the point that the view zooms and turns about. The second starts every frame anew beside it, so
/// that a gesture never runs out of screen, and level with it, where perspective cannot turn a twist into a zoom.
class MouseGesture {
 public:
  void Pinch(Vec2 position, float notches);
  void Twist(float degrees);
  /// Forgets the movement that has not been shown yet, so that the fingers lift.
  void Abandon();

  /// Moves on by one frame.
  void Step();

  /// Both fingers, or none.
  std::span<const Touch> Touches() const;
  /// Whether the game has had time to notice that the fingers are gone, and is ready for a press.
  bool IsIdle() const { return !_isDown && _framesUntilIdle == 0; }

 private:
  void Place(TouchPhase phase, float spread, float degrees);
  void ShowPendingMovement();

  std::array<Touch, 2> _touches;
  Vec2 _pivot;
  float _pendingNotches = 0;
  float _pendingDegrees = 0;
  bool _isDown = false;
  int _framesUntilIdle = 0;
};

}  // namespace engine
