/*
 * Checks that sprites refuse unusable PNG and SVG data with an AssetError, that a flag is shared
 * between loads, and that a bordered sprite is cut into quads whose corners keep their size while
 * the box has room for them.
 */
#include "engine/render/sprite.h"

#include "engine/render/quad_list.h"
#include "engine/storage/data_files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SpriteTest = test_support::EngineTest;

TEST_F(SpriteTest, AMissingOrBrokenFileIsRefused) {
  EXPECT_THROW(Sprite::Load("no/such/picture"), AssetError);
  EXPECT_THROW(Sprite("cut.png", Sprite::Format::Png, DataFiles::Read("flags/de.png").substr(0, 99)), AssetError);
  // Among these, "1 1 1" lacks a fourth border, and "4 1 4 1" takes 4 + 4 = 8, the whole width,
  // which leaves no middle to stretch.
  for (const char* svg : {"", R"(<svg width="8" height="8"><path)", R"(<svg width="100%" height="8"></svg>)",
                          R"(<svg width="0" height="8"></svg>)", R"(<svg><rect width="8" height="8"/></svg>)",
                          R"(<svg width="8" height="8" data-border="1 1 1"></svg>)",
                          R"(<svg width="8" height="8" data-border="4 1 4 1"></svg>)"}) {
    EXPECT_THROW(Sprite("broken.svg", Sprite::Format::Svg, svg), AssetError) << svg;
  }
}

TEST_F(SpriteTest, AFlagIsLoadedOnce) {
  EXPECT_EQ(Sprite::LoadFlag("DE"), Sprite::LoadFlag("de"));
  EXPECT_EQ(Sprite::LoadFlag("de")->Size(), Vec2(320, 240));
}

TEST_F(SpriteTest, ASlicedBorderKeepsItsSizeUntilThereIsNoRoom) {
  const Sprite panel("panel.svg", Sprite::Format::Svg,
                     R"(<svg width="40" height="80" data-border="10 20 10 5"></svg>)");
  QuadList quads;
  quads.AddSliced({}, {{}, {300, 200}}, kWhite, panel);
  ASSERT_EQ(quads.Quads().size(), 9);
  EXPECT_EQ(quads.Quads()[0].corners[2].position, Vec3(10, 20, 0));
  EXPECT_EQ(quads.Quads()[0].corners[2].uv, Vec2(0.25f, 0.25f));
  // The far corner piece starts at 300 - 10 and 200 - 5.
  EXPECT_EQ(quads.Quads()[8].corners[0].position, Vec3(290, 195, 0));

  quads.Clear();
  // The side borders need 20 but get 10, so the borders are halved and the middle column's three
  // quads drop out.
  quads.AddSliced({}, {{}, {10, 200}}, kWhite, panel);
  ASSERT_EQ(quads.Quads().size(), 6);
  EXPECT_EQ(quads.Quads()[0].corners[2].position, Vec3(5, 10, 0));
}

}  // namespace
}  // namespace engine
