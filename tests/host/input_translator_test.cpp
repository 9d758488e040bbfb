/*
 * Feeds SDL events to the translator and reads the touches that the game sees a frame later. SDL
 * gives fingers as fractions of the window and the mouse in points, both from the top, while
 * touches are in pixels of the game's screen, from the bottom.
 */
#include "host/input_translator.h"

#include <SDL.h>

#include "support/engine_test.h"

namespace host {
namespace {

/// A dense display, and a window so wide that the game's 600 by 800 pixels have 200 of bar on either side.
class InputTranslatorTest : public test_support::EngineTest {
 protected:
  void Finger(uint32_t type, int64_t id, float x, float y) {
    _translator.Translate({.tfinger = {.type = type, .touchId = 9, .fingerId = id, .x = x, .y = y}});
  }

  void LeftButton(uint32_t type, int x, int y) {
    _translator.Translate({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }

  // Two pixels to a point. The layout is declared first because the translator is built from it.
  WindowLayout _layout{.pixels = {1000, 800}, .points = {500, 400}};
  InputTranslator _translator{_host.input, _layout};
};

TEST_F(InputTranslatorTest, FingersAndTheMouseArriveInScreenPixelsAndNeverFromTheBars) {
  // Cut to 32 bits this id would be 0, the same as the next finger's.
  Finger(SDL_FINGERDOWN, 1LL << 40, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 0, 0.5f, 1);
  // 0.1 of 1000 is pixel 100, inside the left bar, so no touch comes of it.
  Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f);
  LeftButton(SDL_MOUSEBUTTONDOWN, 150, 100);
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 3);
  // 0.25 * 1000 - 200 = 50 across, and 800 - 0.25 * 800 = 600 up.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(50, 600));
  EXPECT_EQ(Input::Touches()[1].position, Vec2(300, 0));
  // The mouse at point 150, 100 is at pixel 300, 200: less the bar 100, and from the bottom 600.
  EXPECT_EQ(Input::Touches()[2].position, Vec2(100, 600));

  // A finger that came down on a bar stays ignored even when it slides into the picture.
  Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
  Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 1LL << 40, 0.25f, 0.25f);
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 3);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(0, 400));
}

TEST_F(InputTranslatorTest, NoFingerStaysDownWhenTheGameLosesTheInput) {
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  LeftButton(SDL_MOUSEBUTTONDOWN, 150, 100);
  _translator.CancelAll();
  RunFrames(2);
  EXPECT_THAT(Input::Touches(), testing::SizeIs(2));
  EXPECT_THAT(Input::Touches(), testing::Each(testing::Field(&Touch::phase, TouchPhase::Canceled)));

  // SDL may still report the cancelled finger and button; without a new press they must not bring
  // a touch back.
  Finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f);
  LeftButton(SDL_MOUSEBUTTONUP, 150, 100);
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace host
