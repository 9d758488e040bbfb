/*
 * Covers how a lowered render resolution follows the screen: it is kept as a share of the size, so
 * a resize scales it.
 */
#include "engine/render/screen.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ScreenTest = test_support::EngineTest;

TEST_F(ScreenTest, TheRenderResolutionKeepsItsShareOfAResizedScreen) {
  EXPECT_EQ(Screen::RenderResolution(), Screen::Size());
  Screen::SetRenderResolution({539, 960});
  EXPECT_EQ(Screen::RenderResolution(), (PixelSize{539, 960}));
  _host.screen.size = {600, 800};
  EXPECT_EQ(Screen::RenderResolution(), (PixelSize{300, 400}));
  // Exceeds the 600 by 800 screen both ways, so the result stops there.
  Screen::SetRenderResolution({1080, 1920});
  EXPECT_EQ(Screen::RenderResolution(), (PixelSize{600, 800}));
}

}  // namespace
}  // namespace engine
