#pragma once

#include <functional>
#include <limits>
#include <utility>

#include "engine/input/input_queue.h"

namespace virtual_host {

/// Touches the screen at a person's pace. Each call runs the frames that it takes, and returns when the game has
/// seen it. Positions are screen pixels.
///
///     ScriptedFinger finger(_host.input, [this] { RunFrames(); });
///     finger.Drag(units, wall);
class ScriptedFinger {
 public:
  /// Where two fingers are.
  struct Pair {
    engine::Vec2 first;
    engine::Vec2 second;
  };

  ScriptedFinger(engine::InputQueue& input, std::function<void()> runFrame)
      : _input(input), _runFrame(std::move(runFrame)) {}

  void Tap(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  void Press(engine::Vec2 position);
  /// Takes longer the further it goes, and speeds up and slows down as a hand does.
  void MoveTo(engine::Vec2 position);
  /// Straight on at a steady speed, in pixels a second, for at most `seconds`. Tells whether it arrived.
  bool Slide(engine::Vec2 position, float pixelsPerSecond, float seconds = std::numeric_limits<float>::infinity());
  engine::Vec2 Position() const { return _position; }
  /// Stays where it is, on the screen or off it.
  void Rest(float seconds);
  /// Includes the moment that a hand needs before it can press again.
  void Release();
  bool IsDown() const { return _isDown; }

  /// Two fingers about a point, whose distance grows by the factor `spread` while they turn anticlockwise.
  void Pinch(engine::Vec2 center, float spread, float degrees = 0);
  /// Any gesture of two fingers: `path` tells where they are as it goes from 0 to 1.
  void MoveTwo(const std::function<Pair(float)>& path, float seconds);

  void PressBack();

 private:
  /// Calls `place` once a frame with a progress that eases from 0 to 1.
  void Glide(float seconds, const std::function<void(float)>& place);

  engine::InputQueue& _input;
  std::function<void()> _runFrame;
  engine::Vec2 _position;
  bool _isDown = false;
};

}  // namespace virtual_host
