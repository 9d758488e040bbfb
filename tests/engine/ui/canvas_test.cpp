/*
 * Checks what canvases draw and which element lies under a pointer. Each test builds a small
 * hierarchy under the root and reads back the quads that would be drawn, so order, color, clipping
 * and size are compared as plain numbers. An element's box is given by its center, measured from
 * the parent's lower left corner, and its size.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace engine {
namespace {

using CanvasTest = UiTest;

// Half the cross product of the diagonals is the area of a quad whose corners go round in order.
// For 200 by 100 it is 40000 / 2 = 20000.
float AreaOf(std::span<const Quad> quads) {
  float area = 0;
  for (const Quad& quad : quads) {
    const auto& [a, b, c, d] = quad.corners;
    area += glm::length(glm::cross(c.position - a.position, d.position - b.position)) / 2;
  }
  return area;
}

TEST_F(CanvasTest, DrawsBySortingOrderAndThenByHierarchyWithTheAlphaOfAllGroups) {
  _root.Add<CanvasGroup>({.alpha = 0.5f});
  SceneObject& lifted = AddElement(_root, "Lifted");
  lifted.Add<Canvas>({.sortingOrder = 1});
  lifted.Add<Image>({.color = {1, 0, 0, 1}});
  SceneObject& panel = AddElement(_root, "Panel");
  panel.Add<Image>({.color = {0, 1, 0, 1}});
  SceneObject& label = AddElement(panel, "Label");
  label.Add<Image>({.color = {0, 0, 1, 1}});
  label.Add<CanvasGroup>({.alpha = 0.5f});

  std::vector<Color> colors;
  for (const Quad& quad : ScreenQuads()) colors.push_back(quad.color);
  // Lifted comes first in the hierarchy but is drawn last for its sorting order, and its own
  // canvas does not free it from the root's alpha. The label multiplies both groups: 0.5 * 0.5 =
  // 0.25.
  EXPECT_THAT(colors, testing::ElementsAre(Color{0, 1, 0, 0.5f}, Color{0, 0, 1, 0.25f}, Color{1, 0, 0, 0.5f}));
}

TEST_F(CanvasTest, NestedMasksClipTogetherExceptWhatIsNotMaskable) {
  SceneObject& outer = AddBox(_root, {200, 200}, {200, 200});
  outer.Add<RectMask>();
  SceneObject& inner = AddBox(outer, {200, 200}, {200, 200});
  inner.Add<RectMask>();
  Image& image = AddElement(inner, "Picture").Add<Image>();
  ASSERT_EQ(ScreenQuads().size(), 1);
  // The outer mask covers 100 to 300 and the inner one 200 to 400 on both axes, so only 200 to 300
  // is left.
  EXPECT_EQ(ScreenQuads()[0].clip, (Rect{{200, 200}, {300, 300}}));

  image.SetMaskable(false);
  EXPECT_FALSE(ScreenQuads()[0].clip);
}

TEST_F(CanvasTest, EachImageModeCoversItsShareOfTheRectangle) {
  const auto square =
      std::make_shared<const Sprite>("square", Sprite::Format::Svg, R"(<svg width="8" height="8"></svg>)");
  struct Case {
    ImageMode mode;
    float fill;
    float share;
  };
  using enum ImageMode;
  // Simple ignores the fill, and a fill of 7 counts as 1. The square sprite keeps 100 by 100 of
  // the 200 by 100 box, hence a half. The radial angle is measured as if the box were square: 30
  // degrees cut off 0.5 * 0.5 * tan 30 / 2 = 0.0722.
  for (const auto [mode, fill, share] :
       {Case{Simple, 0, 1}, Case{KeepAspect, 1, 0.5f}, Case{FilledHorizontal, 0.3f, 0.3f}, Case{FilledRadial, 0, 0},
        Case{FilledRadial, 1.0f / 12, 0.0722f}, Case{FilledRadial, 0.75f, 0.75f}, Case{FilledRadial, 7, 1}}) {
    SceneObject& element = AddBox(_root, {500, 500}, {200, 100});
    element.Add<Image>({.sprite = square, .mode = mode, .fillAmount = fill});
    EXPECT_NEAR(AreaOf(ScreenQuads()) / 20000, share, 0.001) << static_cast<int>(mode) << " at " << fill;
    // Takes this case out of the picture, so the next area is not added to it.
    element.SetActive(false);
  }
}

TEST_F(CanvasTest, APressedButtonSinksOnlyInThePicture) {
  SceneObject& button = AddBox(_root, {300, 300}, {200, 100});
  button.Add<Button>({.pressedScale = 0.9f});
  AddElement(button, "Face").Add<Image>();
  // Two pixels inside the right edge at 400. The sunken picture ends at 390, yet the button must
  // still be found here, or it would lose the press by shrinking.
  Press({398, 300});
  RunSeconds(0.2);
  EXPECT_THAT(ScreenQuads()[0].corners[0].position, IsNear(210, 255));
  EXPECT_EQ(Canvas::ElementAt({398, 300}), Ref(button));

  Release();
  RunSeconds(0.2);
  EXPECT_THAT(ScreenQuads()[0].corners[0].position, IsNear(200, 250));
}

TEST_F(CanvasTest, WorldCanvasesAreDrawnFromFarToNearAndTakeNoPress) {
  Scene::Create("Camera").Add<Camera>();
  // Neither sorted nor reversed, so the expected order can only come from sorting by depth.
  for (const float depth : {10.0f, 30.0f, 20.0f}) {
    SceneObject& sign = Scene::Create("Sign", {0, 0, depth});
    sign.SetLocalScale(Vec3(0.01f));
    sign.Add<Canvas>({.space = CanvasSpace::World});
    AddBox(sign, {}, {200, 100}).Add<Image>({.catchesPointer = true});
  }
  RunFrames();
  std::vector<Vec3> corners;
  for (const Quad& quad : ClassState<RenderLoop>().BuildList().WorldQuads().Quads()) {
    corners.push_back(quad.corners[0].position);
  }
  EXPECT_THAT(corners, testing::ElementsAre(Vec3(-1, -0.5f, 30), Vec3(-1, -0.5f, 20), Vec3(-1, -0.5f, 10)));
  EXPECT_FALSE(Canvas::ElementAt({0, 0}));
}

TEST_F(CanvasTest, ATextFollowsItsContentAndFindsTheLinkUnderAPixel) {
  Resize(540, 960);
  Text& text = AddBox(_root, {540, 960}, {}).Add<Text>({.text = "ab", .fitsWidth = true, .fitsHeight = true});
  EXPECT_EQ(ScreenQuads().size(), 2);

  // The tag itself is not drawn, which leaves at least the 12 letters of "Read the terms". The box
  // grows with the text, so 0.9 of its width falls on the link and 0.1 on "Read".
  text.SetText(R"(Read the <link="terms">terms</link>)");
  EXPECT_GE(ScreenQuads().size(), 12);
  const Rect box = text.Rectangle().ScreenRect();
  EXPECT_EQ(text.LinkAt(box.At({0.9f, 0.5f})), "terms");
  EXPECT_EQ(text.LinkAt(box.At({0.1f, 0.5f})), std::nullopt);
}

}  // namespace
}  // namespace engine
