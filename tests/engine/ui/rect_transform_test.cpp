/*
 * Checks where elements land in pixels when the screen, the parent or their own size changes.
 * Placements are given in canvas units, and the canvas scale turns them into pixels, so the
 * expected numbers multiply or divide by that scale.
 */
#include "engine/ui/rect_transform.h"

#include "ui_test.h"

namespace engine {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsHoldOnEveryScreenShapeAlsoWhileInactive) {
  SceneObject& panel = AddElement(_root, "Panel", Placement::Stretched({.left = 40, .bottom = 100}));
  SceneObject& corner = AddElement(panel, "Corner", Placement::At(anchor::kTopRight, {-100, -50}, {200, 100}));
  panel.SetActive(false);

  struct Case {
    int width;
    int height;
    float scale;
  };
  // The scale is the smaller of width / 1080 and height / 1920. At 540 by 960 it is 0.5, so the
  // panel starts at 20,50 and the corner's centre lies at 490,935.
  for (const auto [width, height, scale] :
       {Case{540, 960, 0.5f}, Case{1536, 2048, 2048 / 1920.0f}, Case{1080, 2520, 1}, Case{1080, 1920, 1}}) {
    SCOPED_TRACE(width);
    Resize(width, height);
    const Vec2 screen(width, height);
    EXPECT_THAT(RectOf(panel).ScreenRect().min, IsNear(40 * scale, 100 * scale));
    EXPECT_THAT(RectOf(corner).ScreenRect().max, IsNear(screen.x, screen.y));
    EXPECT_THAT(corner.Position(), IsNear(screen.x - 100 * scale, screen.y - 50 * scale));
    EXPECT_EQ(RectOf(corner).AnchoredPosition(), Vec2(-100, -50));
  }
}

TEST_F(RectTransformTest, APositionWrittenInPixelsBecomesTheAnchoredPosition) {
  Resize(540, 960);
  SceneObject& pin = AddElement(_root, "Pin", Placement::At(anchor::kTopLeft, {}, {10, 10}));
  pin.SetPosition({100, 900, 0});
  // At scale 0.5 the pin is 100 pixels right of and 60 below the corner at 0,960, which makes 200
  // and -120 units.
  EXPECT_THAT(RectOf(pin).AnchoredPosition(), IsNear(200, -120));

  Resize(1080, 2520);
  EXPECT_THAT(pin.Position(), IsNear(200, 2400));
  RectOf(pin).SetAnchoredPosition({0.1f, -138.75f});
  EXPECT_EQ(RectOf(pin).AnchoredPosition(), Vec2(0.1f, -138.75f));
  EXPECT_THAT(pin.Position(), IsNear(0.1f, 2381.25f));
}

TEST_F(RectTransformTest, ChildrenFollowAResizeAtOnce) {
  SceneObject& panel = AddElement(
      _root, "Panel",
      {.anchorMin = anchor::kTop, .anchorMax = anchor::kTop, .pivot = anchor::kTop, .sizeDelta = {400, 200}});
  SceneObject& footer =
      AddElement(panel, "Footer", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0, 0}, .sizeDelta = {0, 50}});
  // No frame runs between this call and the checks, so the footer must follow at once: left is
  // (1080 - 600) / 2 = 240, bottom 1920 - 500 = 1420.
  RectOf(panel).SetSizeDelta({600, 500});
  EXPECT_THAT(RectOf(footer).ScreenRect().min, IsNear(240, 1420));
  EXPECT_THAT(RectOf(footer).Size(), IsNear(600, 50));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOnTheScreenOrTheAnchoring) {
  SceneObject& small = AddBox(_root, {200, 200}, {200, 100});
  SceneObject& counter = AddElement(small, "Counter", Placement::Stretched(Margins::All(10)));

  counter.SetParent(_root);
  EXPECT_THAT(RectOf(counter).ScreenRect().min, IsNear(110, 160));
  EXPECT_THAT(RectOf(counter).Size(), IsNear(180, 80));

  // Back in the small box the margins are 10 again; Keep::Local then carries them into a box from
  // 300 to 700, which gives 310 and a size of 380.
  counter.SetParent(small);
  counter.SetParent(AddBox(_root, {500, 500}, {400, 400}), Keep::Local);
  EXPECT_THAT(RectOf(counter).ScreenRect().min, IsNear(310, 310));
  EXPECT_THAT(RectOf(counter).Size(), IsNear(380, 380));
}

}  // namespace
}  // namespace engine
