/*
 * Checks where layout groups put their children and how sizes settle when groups and wrapping
 * texts are nested. Each test sets up boxes, runs frames so that the layout takes effect, and
 * compares screen rectangles.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/text.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutGroupTest = UiTest;

TEST_F(LayoutGroupTest, AColumnLinesUpItsActiveChildrenUntilItIsDisabled) {
  SceneObject& column = AddBox(_root, {500, 500}, {400, 600});
  LayoutGroup& group =
      column.Add<LayoutGroup>({.spacing = 10, .padding = {.left = 20, .top = 30}, .alignment = anchor::kTopLeft});
  SceneObject& first = AddBox(column, {}, {100, 50});
  // The pivot differs from the first child's, so the group must place the rectangle's edges and
  // not its pivot.
  SceneObject& second = AddElement(column, "Second", {.pivot = anchor::kTopRight, .sizeDelta = {200, 80}});
  RunFrames();
  // The column covers x from 300 to 700 and y from 200 to 800. The padding puts the first child at
  // 320 and its top at 770, so its bottom is at 720; 10 of spacing and 80 of height bring the
  // second to 630.
  EXPECT_THAT(RectOf(first).ScreenRect().min, IsNear(320, 720));
  EXPECT_THAT(RectOf(second).ScreenRect().min, IsNear(320, 630));

  first.SetActive(false);
  RunFrames();
  EXPECT_THAT(RectOf(second).ScreenRect().min, IsNear(320, 690));

  group.SetComponentEnabled(false);
  second.SetLocalPosition({1, 2, 0});
  RunFrames();
  EXPECT_THAT(second.LocalPosition(), IsNear(1, 2));
}

TEST_F(LayoutGroupTest, NestedGroupsAndTextsFitTheirContentInOneFrameAndThenRest) {
  SceneObject& card = AddBox(_root, {500, 500}, {400, 0});
  card.Add<LayoutGroup>({.padding = Margins::All(10), .stretchesChildren = true, .fitsHeight = true});
  SceneObject& row = AddElement(card, "Row");
  row.Add<LayoutGroup>({.orientation = Orientation::Horizontal, .spacing = 20, .fitsHeight = true});
  SceneObject& icon = AddBox(row, {}, {60, 60});
  AddBox(row, {}, {100, 40});
  Text& text =
      AddBox(card, {}, {5000, 0})
          .Add<Text>(
              {.text = "Pushers move the walls of your castle outward", .format = {.wraps = true}, .fitsHeight = true});
  // Measured while the box is still 5000 wide, so the text fits on one line.
  const float oneLine = text.Rectangle().Size().y;

  // A single frame must settle everything, although the text's height depends on the width the
  // card gives it and the card's height on the text. Nine or more frames later nothing may have
  // drifted.
  for (const int frames : {1, 10}) {
    RunFrames(frames);
    const Vec2 textSize = text.Rectangle().Size();
    EXPECT_GT(textSize.y, 2 * oneLine);
    EXPECT_THAT(textSize, IsNear(380, text.PreferredSize().y));
    // The height is made up of two paddings of 10, the row's 60 and the text.
    EXPECT_THAT(RectOf(card).Size(), IsNear(400, 80 + textSize.y));
    // The row's content is 60 + 20 + 100 = 180 wide and centered in 380, so the icon ends at 310 +
    // 100 + 60 = 470.
    EXPECT_THAT(RectOf(icon).ScreenRect().max, IsNear(470, RectOf(card).ScreenRect().max.y - 10));
  }
}

}  // namespace
}  // namespace engine
