/*
 * Feeds fingers, keys and mouse gestures into the host's input queue and checks what Input reports
 * frame by frame. Events are queued first and taken up when frames run. RunAndDescribe then turns
 * each frame's touches into text, while RunGesture follows the two touches of a mouse gesture to
 * its end and totals their pinch and turn.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public test_support::EngineTest {
 protected:
  /// What a camera makes of two fingers over a number of frames.
  struct Gesture {
    // A product of per-frame ratios, so it starts at 1, which means no pinch; the turn is a sum
    // and starts at 0.
    float spread = 1;
    float degrees = 0;
  };

  /// The touches of each frame, as "id phase x+dx".
  std::vector<std::string> RunAndDescribe(int frames) {
    // Indexed by the numeric value of the phase, so the order must match the enum's; at() throws
    // for a value past the end.
    constexpr std::array kPhases = {"began", "moved", "rests", "ended", "canceled"};
    std::vector<std::string> lines(frames);
    for (std::string& line : lines) {
      RunFrames();
      for (const Touch& touch : Input::Touches()) {
        line += fmt::format("[{} {} {}{:+}]", touch.fingerId, kPhases.at(static_cast<size_t>(touch.phase)),
                            touch.position.x, touch.delta.x);
      }
    }
    return lines;
  }

  // The gesture must be queued before the call, as the first frame runs before the first check.
  // One touch has to stay on the pivot; the other's position less its delta tells where it was a
  // frame earlier.
  Gesture RunGesture(Vec2 pivot) {
    Gesture gesture;
    for (RunFrames(); Input::IsMouseGesture(); RunFrames()) {
      const std::span<const Touch> touches = Input::Touches();
      EXPECT_EQ(touches.size(), 2);
      EXPECT_FALSE(touches[0].isPointer || touches[1].isPointer);
      EXPECT_EQ(touches[0].position, pivot);
      const Vec2 now = touches[1].position - pivot;
      const Vec2 before = now - touches[1].delta;
      EXPECT_LT(glm::length(now) / glm::length(before), 2);
      gesture.spread *= glm::length(now) / glm::length(before);
      gesture.degrees += glm::degrees(std::atan2(now.y, now.x) - std::atan2(before.y, before.x));
    }
    return gesture;
  }

  InputQueue& _input = _host.input;
};

TEST_F(InputTest, AFingerReportsItsMovementOncePerFrame) {
  _input.Press(3, {10, 0});
  EXPECT_THAT(RunAndDescribe(2), ElementsAre("[3 began 10+0]", "[3 rests 10+0]"));
  _input.Move(3, {15, 0});
  _input.Move(3, {22, 0});
  _input.Press(1, {90, 0});
  // Two moves before one frame merge into one touch: from 10 by way of 15 to 22 is +12.
  EXPECT_THAT(RunAndDescribe(1), ElementsAre("[3 moved 22+12][1 began 90+0]"));
  EXPECT_EQ(Input::PointerPosition().x, 22);
  _input.Cancel(3);
  EXPECT_THAT(RunAndDescribe(2), ElementsAre("[3 canceled 22+0][1 rests 90+0]", "[1 rests 90+0]"));
  EXPECT_EQ(Input::PointerPosition().x, 90);
}

TEST_F(InputTest, WhatHappensWithinOneFrameIsSpreadOverSeveral) {
  _input.Press(0, {10, 0});
  _input.Move(0, {30, 0});
  _input.Release(0);
  _input.Press(0, {50, 0});
  _input.Release(0);
  // One finger shows one phase per frame, so five queued events fill five frames and the sixth is
  // empty.
  EXPECT_THAT(RunAndDescribe(6), ElementsAre("[0 began 10+0]", "[0 moved 30+20]", "[0 ended 30+0]", "[0 began 50+0]",
                                             "[0 ended 50+0]", ""));

  _input.PressKey(Key::Back);
  _input.PressKey(Key::Back);
  for (const bool expected : {true, true, false}) {
    RunFrames();
    EXPECT_EQ(Input::WasPressed(Key::Back), expected);
    EXPECT_FALSE(Input::WasPressed(Key::Space));
  }
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredForItsWholeTouch) {
  Input::SetMultiTouchEnabled(false);
  // Finger 1 lands while 0 is down. It stays unseen even when it moves and lifts after 0 has gone.
  _input.Press(0, {10, 0});
  _input.Press(1, {90, 0});
  _input.Release(0);
  _input.Move(1, {95, 0});
  _input.Release(1);
  EXPECT_THAT(RunAndDescribe(3), ElementsAre("[0 began 10+0]", "[0 ended 10+0]", ""));
}

TEST_F(InputTest, TheWheelPinchesAboutTheMouseAndTheRightButtonTwistsAboutTheMiddle) {
  _input.TurnWheel({200, 300}, 30);
  const Gesture in = RunGesture({200, 300});
  _input.TurnWheel({200, 300}, -30);
  // Turning back by the same amount must undo the pinch, so the two spreads multiply to 1.
  const Gesture out = RunGesture({200, 300});
  EXPECT_GT(in.spread, 10);
  EXPECT_NEAR(in.spread * out.spread, 1, 1e-3);
  EXPECT_NEAR(in.degrees, 0, 1e-3);

  _input.Twist(400);
  const Gesture twist = RunGesture({Screen::Width() / 2, Screen::Height() / 2});
  EXPECT_NEAR(twist.degrees, 400, 0.1);
  EXPECT_NEAR(twist.spread, 1, 1e-3);
}

TEST_F(InputTest, AMouseGestureAndAFingerNeverShareAFrame) {
  _input.TurnWheel({0, 0}, 5);
  RunFrames(2);
  _input.Press(0, {10, 0});
  // The wheel's gesture is still running when the finger lands. It is ended first, two frames pass
  // without touches, and only then does the finger begin.
  EXPECT_THAT(RunAndDescribe(4), ElementsAre(testing::StartsWith("[-1 ended"), "", "", "[0 began 10+0]"));

  // With a finger down, neither the wheel nor the twist starts a gesture, and neither is kept for
  // the frame after the release.
  _input.TurnWheel({10, 0}, 5);
  _input.Twist(30);
  _input.Release(0);
  EXPECT_THAT(RunAndDescribe(2), ElementsAre("[0 ended 10+0]", ""));
}

}  // namespace
}  // namespace engine
