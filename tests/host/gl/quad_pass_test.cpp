/*
 * Draws quads through the real renderer into a 128 by 128 picture and checks single pixels. A test
 * adds quads to the painter's lists, which hand them over anew for each picture, and then captures
 * one. The lists are not emptied between captures, so later quads in a test lie on top of earlier
 * ones. Pixels count from the lower left.
 */
#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene.h"
#include "host/offscreen_display.h"
#include "support/engine_test.h"

namespace host {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Rect kScreen{{}, {128, 128}};

/// Adds the same quads to every picture.
class Painter final : public Drawable {
 public:
  QuadList world;
  QuadList screen;

 private:
  void Draw(DrawList& list) override {
    // Copies the lists, so the painter still has its quads for the next picture. Assigning
    // replaces what the draw list held, so quads of another drawable that came earlier would be
    // lost.
    list.WorldQuads() = world;
    list.ScreenQuads() = screen;
  }
};

class QuadPassTest : public test_support::EngineTest {
 protected:
  // The members are built before this body runs, so the display and the painter already exist when
  // the screen gets its size.
  QuadPassTest() {
    _host.screen.size = {128, 128};
    RunFrames();
  }

  const Sprite* Svg(int side, std::string_view shapes) {
    // The quads keep plain pointers to sprites. A deque leaves its elements where they are when it
    // grows at the end; a vector would move them and leave those pointers dangling.
    return &_sprites.emplace_back("test.svg", Sprite::Format::Svg,
                                  fmt::format(R"(<svg width="{0}" height="{0}">{1}</svg>)", side, shapes));
  }

  const Sprite* Square(int side, uint32_t rgb) {
    // Six digits with leading zeros, so that 0x0000FF becomes #0000ff and not #ff.
    return Svg(side, fmt::format(R"(<rect width="{0}" height="{0}" fill="#{1:06x}"/>)", side, rgb));
  }

  /// How many pixels of the middle row are neither black nor white.
  int BlurredPixels() {
    const Picture picture = _display.Capture();
    int count = 0;
    // Looks at red alone and counts values between 0.05 and 0.95, so pure red passes for as sharp
    // as white.
    for (int x = 0; x < picture.size.width; ++x) count += std::abs(picture.At(x, 64).r - 0.5f) < 0.45f ? 1 : 0;
    return count;
  }

  std::deque<Sprite> _sprites;
  OffscreenDisplay _display;
  Ref<Painter> _painter = Scene::Create("Painter").Add<Painter>();
};

TEST_F(QuadPassTest, SpritesStandUprightAndAreClippedToThePixel) {
  // SVG counts downwards from the top, so red is the upper half and must end up at the picture's
  // high rows.
  const Sprite* flag =
      Svg(16, R"(<rect width="16" height="16" fill="#00f"/><rect width="16" height="8" fill="#f00"/>)");
  _painter->screen.AddRect({}, kScreen, kWhite);
  _painter->screen.AddRect({.clip = Rect{{10, 20}, {100, 110}}}, kScreen, kWhite, flag);
  const Picture picture = _display.Capture();
  EXPECT_EQ(picture.At(10, 20), kBlue);
  EXPECT_EQ(picture.At(99, 109), kRed);
  // The clip holds its lower bounds and not its upper ones: 10 to 99 across and 20 to 109 up.
  // These four points each lie one pixel outside, one per side.
  for (const auto& [x, y] : {std::pair{9, 20}, {10, 19}, {100, 109}, {99, 110}}) EXPECT_EQ(picture.At(x, y), kWhite);
}

TEST_F(QuadPassTest, EdgesTakeNoColourFromTheAtlasOrFromTransparency) {
  // The blue lies under the white and its sprite may lie beside it in the atlas, so a white edge
  // that is blended or slightly transparent shows up as a tint.
  _painter->screen.AddRect({}, kScreen, kWhite, Square(2, 0x0000FF));
  _painter->screen.AddRect({}, kScreen, kWhite, Square(2, 0xFFFFFF));
  // Around the circle the sprite is transparent; whatever colour is stored there must not darken
  // the white beneath.
  _painter->screen.AddRect({}, kScreen, kWhite, Svg(2, R"(<circle cx="1" cy="1" r="0.7" fill="#fff"/>)"));
  EXPECT_THAT(_display.Capture().pixels, testing::Each(0xFFFFFFFF));
}

TEST_F(QuadPassTest, EnlargedSpritesAndGlyphsStaySharp) {
  _painter->screen.AddRect({}, kScreen, kBlack);
  _painter->screen.AddRect({}, kScreen, kWhite, Svg(32, R"(<circle cx="16" cy="16" r="10.4" fill="#fff"/>)"));
  // The row crosses the circle's edge twice, and one soft pixel is allowed at each.
  EXPECT_LE(BlurredPixels(), 2);

  TextLayout text;
  text.SetText("I");
  text.Arrange({.size = 400}, kScreen);
  // Covers the circle, which is still in the list.
  _painter->screen.AddRect({}, kScreen, kWhite);
  text.Emit(_painter->screen, {}, {.color = kRed, .outlineWidth = 0.03f});
  // Four edges now: into the outline, into the letter, and out of both again.
  EXPECT_LE(BlurredPixels(), 4);
  const Picture picture = _display.Capture();
  std::vector<Color> runs;
  // Steps of 8 from the left edge to the middle pass the background, the outline and the letter.
  // An outline narrower than a step could be missed.
  for (int x = 0; x <= 64; x += 8) runs.push_back(picture.At(x, 64));
  EXPECT_THAT(runs, testing::IsSupersetOf({kWhite, kBlack, kRed}));
}

TEST_F(QuadPassTest, APictureThatOverflowsTheAtlasIsStillRight) {
  const auto paint = [this](int left, const Sprite* sprite) {
    // Each sprite is drawn at its own size, so most of it hangs off the screen; the second starts
    // at 64 and leaves the first visible to its left.
    _painter->screen.AddRect({}, {{left, 0}, {left + 1100, 1100}}, kWhite, sprite);
  };
  paint(0, Square(1100, 0xFF0000));
  paint(64, Square(1100, 0x0000FF));
  for (int frame = 0; frame < 3; ++frame) {
    const Picture picture = _display.Capture();
    EXPECT_EQ(picture.At(32, 64), kRed);
    EXPECT_EQ(picture.At(96, 64), kBlue);
    // Two draw calls are the price of the overflow, and only the first picture may pay it.
    EXPECT_EQ(_display.DrawCalls(), frame == 0 ? 2 : 1);
  }
}

TEST_F(QuadPassTest, PicturesOfUnlikeHeightsShareTheAtlasWithoutOverflowingIt) {
  for (const int side : {1100, 700, 400, 250}) {
    _painter->screen.AddRect({}, {{0, 0}, {side, side}}, kWhite, Square(side, 0xFF0000));
  }
  EXPECT_EQ(_display.Capture().At(32, 64), kRed);
  // A single draw call shows that all four sprites were in the atlas together from the first
  // picture on.
  EXPECT_EQ(_display.DrawCalls(), 1);
}

TEST_F(QuadPassTest, ADimDarkensWhatCameBeforeItAndNotWhatFollows) {
  _painter->screen.AddRect({}, {{0, 0}, {128, 128}}, kWhite, Square(128, 0xFF0000));
  _painter->screen.AddRect({}, {{0, 0}, {128, 128}}, kBlack.WithAlpha(0.5f));
  _painter->screen.AddRect({}, {{64, 0}, {128, 128}}, kWhite, Square(128, 0x0000FF));
  const Picture picture = _display.Capture();
  // Half black over full red leaves 1 * (1 - 0.5).
  EXPECT_NEAR(picture.At(32, 64).r, 0.5f, 0.01f);
  EXPECT_EQ(picture.At(96, 64), kBlue);
}

TEST_F(QuadPassTest, OnlyDepthTestedWorldQuadsHideBehindMeshes) {
  Scene::Create("Camera").Add<Camera>();
  Scene::Create("Wall").Add<MeshRenderer>({.mesh = MeshBuilder().Box({0, 0, 5}, {2, 2, 1}).Build()});
  Mat4 beyond;
  // Column 3 of the matrix is its translation: the quads stand at 10, behind the wall at 5.
  beyond[3].z = 10;
  _painter->world.AddRect({.transform = beyond}, {{-9, -9}, {0, 9}}, kRed);
  _painter->world.AddRect({.transform = beyond, .isDepthTested = false}, {{0, -9}, {9, 9}}, kBlue);
  const Picture picture = _display.Capture();
  EXPECT_EQ(picture.At(2, 64), kRed);
  // Left of the middle the wall hides the red quad, while at 68 the blue one shows in spite of it.
  EXPECT_NE(picture.At(60, 64), kRed);
  EXPECT_EQ(picture.At(68, 64), kBlue);
}

TEST_F(QuadPassTest, TheWorldsQuadsGoUnderTheScreensWhereTheWorldOnlyShowsThrough) {
  // The same blue above and below, so that what shows through does not depend on the row.
  Sky::SetCurrent({.zenith = kBlue, .horizon = kBlue});
  Scene::Create("Camera").Add<Camera>();
  Mat4 beyond;
  beyond[3].z = 10;
  // Labels across the middle row and wholly under a panel on the left; a faint veil on the right, and between them
  // a card whose lower half is cut away.
  _painter->world.AddRect({.transform = beyond, .isDepthTested = false}, {{-9, -1}, {9, 1}}, kWhite);
  _painter->world.AddRect({.transform = beyond}, {{-7, -5}, {-5, -3}}, kWhite);
  _painter->screen.AddRect({}, {{0, 0}, {48, 128}}, kBlack.WithAlpha(0.8f));
  _painter->screen.AddRect({}, {{80, 0}, {128, 128}}, kBlack.WithAlpha(0.3f));
  // The sprite is white only in its upper half, rows 64 to 71 of the card, and the quad's colour
  // turns that black. The lower half is transparent and must not count as cover.
  _painter->screen.AddRect({}, {{52, 56}, {76, 72}}, kBlack, Svg(16, R"(<rect width="16" height="8" fill="#fff"/>)"));
  for (const PixelSize resolution : {PixelSize{128, 128}, PixelSize{64, 64}}) {
    Screen::SetRenderResolution(resolution);
    const Picture picture = _display.Capture();
    for (const auto& [x, y] : {std::pair{24, 64}, {21, 36}}) {
      // Black at 0.8 leaves a fifth of what is below. A white label would leave 0.2 of red,
      // whereas the blue sky leaves none.
      EXPECT_NEAR(picture.At(x, y).r, 0, 0.01f) << "the panel hides the label at " << x << " " << y;
      EXPECT_NEAR(picture.At(x, y).b, 0.2f, 0.01f) << "and lets the world show through";
    }
    // Row 64 crosses the label and row 8 does not, so equal colours mean that no trace of it is
    // left.
    EXPECT_EQ(picture.At(44, 64), picture.At(44, 8)) << "at any render resolution";
    EXPECT_EQ(picture.At(64, 69), kBlack);
    EXPECT_EQ(picture.At(64, 59), kWhite) << "where the card is cut away";
    // Between the card, which ends at 76, and the veil, which starts at 80.
    EXPECT_EQ(picture.At(78, 64), kWhite);
    EXPECT_NEAR(picture.At(104, 64).r, 0.7f, 0.01f) << "a faint veil lets the label show";
  }
}

}  // namespace
}  // namespace host
