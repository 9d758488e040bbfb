/*
 * Plays wheel and twist movement as two artificial fingers. Pinch and Twist only add to what is
 * pending; Step, called once a frame, puts the fingers down, shows the pending movement in
 * portions, lifts them when none is left and then counts the settling frames.
 */
#include "engine/input/mouse_gesture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace engine {
namespace {

/// Ids that no real finger has.
constexpr int kRestingFinger = -1;
constexpr int kMovingFinger = -2;

/// Distance between the fingers, as a share of the screen's height.
constexpr float kFingerGap = 0.02f;
constexpr float kSpreadPerNotch = 1.12f;
constexpr float kMostNotchesPerFrame = 2;
constexpr float kMostDegreesPerFrame = 20;

/// One frame for the game to see no fingers, and one to act on that.
constexpr int kSettlingFrames = 2;

/// The wheel turns in jerks; the view glides.
float NotchesToShow(float pending) {
  // Ten notches pending show 2, the limit, and leave 8; one notch shows 0.3 and leaves 0.7. Below
  // the remainder all of it is shown, so the pending amount reaches exactly zero and the fingers
  // can lift.
  constexpr float kShare = 0.3f;
  constexpr float kRemainder = 0.03f;
  if (std::abs(pending) < kRemainder) return pending;
  return std::clamp(pending * kShare, -kMostNotchesPerFrame, kMostNotchesPerFrame);
}

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void MouseGesture::Pinch(Vec2 position, float notches) {
  _pivot = position;
  _pendingNotches += notches;
}

void MouseGesture::Twist(float degrees) {
  _pivot = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  _pendingDegrees += degrees;
}

void MouseGesture::Abandon() {
  _pendingNotches = 0;
  _pendingDegrees = 0;
}

void MouseGesture::Step() {
  const bool hasMovement = _pendingNotches != 0 || _pendingDegrees != 0;
  // Tested first, so that the lifted fingers are seen for one frame and then vanish, even if new
  // movement is pending.
  if (_isDown && _touches[0].IsOver()) {
    _isDown = false;
    // This frame is already the first without fingers, hence one less.
    _framesUntilIdle = kSettlingFrames - 1;
  } else if (_isDown && hasMovement) {
    ShowPendingMovement();
  } else if (_isDown || hasMovement) {
    // Neither placement uses up pending movement; it waits for the frame after Began.
    Place(_isDown ? TouchPhase::Ended : TouchPhase::Began, 1, 0);
    _isDown = true;
  } else if (_framesUntilIdle > 0) {
    --_framesUntilIdle;
  }
}

std::span<const Touch> MouseGesture::Touches() const { return std::span(_touches).first(_isDown ? 2 : 0); }

void MouseGesture::ShowPendingMovement() {
  const float notches = NotchesToShow(_pendingNotches);
  const float degrees = std::clamp(_pendingDegrees, -kMostDegreesPerFrame, kMostDegreesPerFrame);
  _pendingNotches -= notches;
  _pendingDegrees -= degrees;
  Place(TouchPhase::Moved, std::pow(kSpreadPerNotch, notches), degrees);
}

// The turn is split evenly about the level line: 20 degrees go from -10 to 10. With a screen 1000
// pixels high the gap is 20, and one notch widens it to 22.4.
void MouseGesture::Place(TouchPhase phase, float spread, float degrees) {
  const float gap = kFingerGap * static_cast<float>(Screen::Height());
  const Vec2 from = Direction(-degrees / 2) * gap;
  const Vec2 to = Direction(degrees / 2) * gap * spread;
  const TouchPhase resting = phase == TouchPhase::Moved ? TouchPhase::Stationary : phase;
  _touches = {{
      {.fingerId = kRestingFinger, .phase = resting, .position = _pivot, .isPointer = false},
      {.fingerId = kMovingFinger, .phase = phase, .position = _pivot + to, .delta = to - from, .isPointer = false},
  }};
}

}  // namespace engine
