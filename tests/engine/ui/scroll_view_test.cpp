/*
 * Swipes, flicks, wheel turns and a scrollbar move a tall column of buttons behind a masked
 * window, and the tests measure how far its top has risen. Time matters: a pause before the
 * release lets the speed die, while a release straight after the last step leaves the content
 * gliding.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "ui_test.h"

namespace engine {
namespace {

/// Fifty buttons, each 100 high, behind a window from 500 to 1500 pixels up the screen.
class ScrollViewTest : public UiTest {
 protected:
  // The content's 50 * 100 less the window's 1000.
  static constexpr float kRange = 4000;

  ScrollViewTest() {
    _window.Add<RectMask>();
    _content.Add<LayoutGroup>({.fitsHeight = true});
    for (int row = 0; row < 50; ++row) {
      SceneObject& cell = AddBox(_content, {}, {600, 100});
      cell.Add<Image>();
      cell.Add<Button>().Clicked().Add(EngineLifetime(), [this, row] { _clicked.push_back(row); });
    }
    RunFrames();
  }

  // Zero at the top, kRange at the lower end, and negative while the content is pulled down past
  // its start.
  float Scrolled() const { return RectOf(_content).ScreenRect().max.y - 1500; }

  /// Leaves the finger down.
  void Swipe(float fromY, float toY) {
    constexpr int kSteps = 10;
    Press({500, fromY});
    for (int step = 1; step <= kSteps; ++step) Move({500, Lerp(fromY, toY, static_cast<float>(step) / kSteps)});
  }

  SceneObject& _window = AddBox(_root, {500, 1000}, {600, 1000});
  SceneObject& _content = AddElement(
      _window, "Content", {.anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .pivot = anchor::kTop});
  ScrollView& _view = _window.Add<ScrollView>({.content = RectOf(_content)});
  std::vector<int> _clicked;
};

TEST_F(ScrollViewTest, ADragOnAButtonScrollsAndATapOnItClicks) {
  Swipe(700, 1000);
  RunSeconds(0.5);
  Release();
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 300, 1);

  Tap({500, 1450});
  // The content's top is now at 1800, and 1800 - 1450 = 350 falls in row 3, from 300 to 400. The
  // swipe itself clicked nothing.
  EXPECT_THAT(_clicked, testing::ElementsAre(3));
}

TEST_F(ScrollViewTest, AFlickGlidesOnUntilAFingerStopsIt) {
  Swipe(700, 1000);
  Release();
  RunSeconds(0.2);
  EXPECT_GT(Scrolled(), 400);

  Press({500, 1000});
  const float held = Scrolled();
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), held);
  Release();
  // A press that stops a glide must not click the button under it.
  EXPECT_THAT(_clicked, testing::IsEmpty());
}

TEST_F(ScrollViewTest, TheContentResistsBeyondItsEndsAndSpringsBack) {
  Swipe(1400, 600);
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  Release();
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  _view.SetProgress(0.8f);
  Swipe(600, 1400);
  Release();
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), kRange, 0.3);
}

TEST_F(ScrollViewTest, TheWheelOverItScrollsInsteadOfZooming) {
  _host.input.TurnWheel({950, 1000}, -1);
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);

  _host.input.TurnWheel({500, 1000}, -2);
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // While the view takes the wheel, no moving touch may appear in Input.
    for (const Touch& touch : Input::Touches()) EXPECT_NE(touch.phase, TouchPhase::Moved);
  }
  EXPECT_NEAR(Scrolled(), 400, 5);
}

TEST_F(ScrollViewTest, AScrollbarFollowsTheViewAndMovesIt) {
  SceneObject& track = AddBox(_root, {850, 1000}, {30, 1000});
  RectTransform& handle = RectOf(AddElement(track, "Handle"));
  Scrollbar& bar = track.Add<Scrollbar>({.view = _view, .handle = handle});
  RunFrames();
  // The window shows 1000 of 5000, so the handle is a fifth of the track, 200 high, from 1300 to
  // 1500.
  EXPECT_THAT(handle.ScreenRect().min, IsNear(835, 1300));

  Press({850, 1450});
  Move({850, 1050});
  Release();
  // The handle has 1000 - 200 = 800 to travel, and 400 down is half of it.
  EXPECT_NEAR(Scrolled(), kRange / 2, 1);
  EXPECT_THAT(handle.ScreenRect().Center(), IsNear(850, 1000));

  bar.SetSize(0.1f);
  RunFrames();
  EXPECT_THAT(handle.Size(), IsNear(30, 100));
}

}  // namespace
}  // namespace engine
