/*
 * Turns gestures into input events spread over frames of the virtual clock. Each step queues its
 * event and then runs a frame, so the game sees every position in turn. Press, MoveTo, Slide and
 * Release are the parts of a one-finger gesture and share _position, while Pinch and MoveTwo drive
 * two fingers along a path. Glide supplies the eased progress for MoveTo and MoveTwo.
 */
#include "virtual_host/scripted_finger.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "virtual_host/virtual_clock.h"

namespace virtual_host {
namespace {

using engine::Vec2;

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

constexpr float kTapSeconds = 0.08f;
/// Before a drag sets off and before it lets go. Together they make a drag too long to be a tap.
constexpr float kHesitationSeconds = 0.1f;
constexpr float kRecoverySeconds = 0.15f;
constexpr float kShortestMoveSeconds = 0.1f;
constexpr float kSecondsPerScreenHeight = 0.9f;
constexpr float kPinchSeconds = 0.5f;
/// From the middle of a pinch to each finger at its start, as a share of the screen's height.
constexpr float kPinchReach = 0.08f;

// Never less than one frame, however short the time. A tap of 0.08 seconds is 4.8 frames, rounded
// to 5.
int FramesIn(float seconds) { return std::max(1, engine::RoundToInt(seconds * VirtualClock::kFramesPerSecond)); }

float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }

}  // namespace

void ScriptedFinger::Tap(Vec2 position) {
  Press(position);
  Rest(kTapSeconds);
  Release();
}

void ScriptedFinger::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Rest(kHesitationSeconds);
  MoveTo(to);
  Rest(kHesitationSeconds);
  Release();
}

void ScriptedFinger::Press(Vec2 position) {
  _position = position;
  _isDown = true;
  _input.Press(kFirstFinger, position);
  _runFrame();
}

void ScriptedFinger::MoveTo(Vec2 position) {
  // _position holds the target from here on, so the glide needs the old place in `from`.
  const Vec2 from = std::exchange(_position, position);
  // Half a screen height takes 0.1 + 0.45 = 0.55 seconds, or 33 frames.
  Glide(kShortestMoveSeconds + glm::distance(from, position) / ScreenHeight() * kSecondsPerScreenHeight,
        [&](float progress) { _input.Move(kFirstFinger, glm::mix(from, position, progress)); });
}

bool ScriptedFinger::Slide(Vec2 position, float pixelsPerSecond, float seconds) {
  const float step = pixelsPerSecond / VirtualClock::kFramesPerSecond;
  // At 600 pixels a second a step is 10 pixels, so 95 pixels need 10 frames, the last one shorter.
  const float framesToGo = std::ceil(glm::distance(_position, position) / step);
  // Compared as floats, so that an unlimited time, the default, is not turned into a frame count.
  const int frames =
      framesToGo < seconds * VirtualClock::kFramesPerSecond ? static_cast<int>(framesToGo) : FramesIn(seconds);
  for (int frame = 0; frame < frames; ++frame) {
    const Vec2 way = position - _position;
    // The last step lands exactly on the target, which the comparison at the end relies on. It
    // also avoids dividing by a length of zero.
    _position = glm::length(way) <= step ? position : _position + way * (step / glm::length(way));
    _input.Move(kFirstFinger, _position);
    _runFrame();
  }
  return _position == position;
}

void ScriptedFinger::Rest(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) _runFrame();
}

void ScriptedFinger::Release() {
  _isDown = false;
  _input.Release(kFirstFinger);
  Rest(kRecoverySeconds);
}

void ScriptedFinger::Pinch(Vec2 center, float spread, float degrees) {
  const auto path = [=](float progress) {
    const float angle = glm::radians(degrees * progress);
    // Grows by equal factors and not equal amounts: with a spread of 4, the reach has doubled
    // halfway.
    const float reach = kPinchReach * ScreenHeight() * std::pow(spread, progress);
    const Vec2 arm = Vec2(std::cos(angle), std::sin(angle)) * reach;
    return Pair{center - arm, center + arm};
  };
  MoveTwo(path, kPinchSeconds);
}

void ScriptedFinger::MoveTwo(const std::function<Pair(float)>& path, float seconds) {
  const Pair start = path(0);
  _input.Press(kFirstFinger, start.first);
  _input.Press(kSecondFinger, start.second);
  _runFrame();
  Glide(seconds, [&](float progress) {
    const Pair now = path(progress);
    _input.Move(kFirstFinger, now.first);
    _input.Move(kSecondFinger, now.second);
  });
  // The second finger goes first; Release then lifts the first one and adds the recovery time.
  _input.Release(kSecondFinger);
  Release();
}

void ScriptedFinger::PressBack() {
  _input.PressKey(engine::Key::Back);
  Rest(kRecoverySeconds);
}

void ScriptedFinger::Glide(float seconds, const std::function<void(float)>& place) {
  const int frames = FramesIn(seconds);
  // Counts from 1 because the press has already shown the start, and the last frame gives a
  // progress of exactly 1.
  for (int frame = 1; frame <= frames; ++frame) {
    place(glm::smoothstep(0.0f, 1.0f, static_cast<float>(frame) / static_cast<float>(frames)));
    _runFrame();
  }
}

}  // namespace virtual_host
