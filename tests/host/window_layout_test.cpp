/*
 * Checks how the game's area is cut out of a window and how the first window is sized for a
 * desktop.
 */
#include "host/window_layout.h"

#include <gmock/gmock.h>

namespace host {
namespace {

GameArea GameAreaOf(PixelSize window) { return WindowLayout{window}.Area(); }

TEST(WindowLayout, OnlyAWindowBeyondTheShapesOfAPhoneGetsBars) {
  EXPECT_EQ(GameAreaOf({540, 960}), (GameArea{0, 0, {540, 960}}));
  EXPECT_EQ(GameAreaOf({600, 800}), (GameArea{0, 0, {600, 800}}));
  // The height of 1080 allows a width of 810 at 3:4, and the 1110 left over makes two bars of 555.
  // The tall window below keeps 840 of 1000 at 9:21, with bars of 80.
  EXPECT_EQ(GameAreaOf({1920, 1080}), (GameArea{555, 0, {810, 1080}}));
  EXPECT_EQ(GameAreaOf({360, 1000}), (GameArea{0, 80, {360, 840}}));
  EXPECT_EQ(GameAreaOf({0, 0}).size, (PixelSize{1, 1}));
}

TEST(WindowLayout, TheFirstWindowFitsTheDesktop) {
  for (const PixelSize desktop : {PixelSize{1366, 768}, {3840, 2160}, {720, 1600}}) {
    const PixelSize window = PortraitWindowFor(desktop);
    EXPECT_LT(window.width, desktop.width);
    EXPECT_LT(window.height, desktop.height);
    // Multiplying crosswise demands exactly 9:16 in whole numbers, with no rounding.
    EXPECT_EQ(window.width * 16, window.height * 9);
  }
}

}  // namespace
}  // namespace host
