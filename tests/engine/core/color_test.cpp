/*
 * Checks ColorDifference against known distances, in both orders since a distance must be
 * symmetric.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, DifferenceIsTheDistanceInCielabAndIgnoresAlpha) {
  const struct {
    Color first;
    Color second;
    float difference;
  } pairs[] = {
      {kBlack, kWhite, 100},
      {kBlack, Color::Hex(0x777777), 50.03f},
      {Color::Hex(0xFF0000), Color::Hex(0x0000FF), 176.33f},
      {Color::Hex(0x2F8CFF), Color::Hex(0x2F8CFF, 0.2f), 0},
  };
  for (const auto& [first, second, difference] : pairs) {
    EXPECT_NEAR(ColorDifference(first, second), difference, 0.01f);
    EXPECT_NEAR(ColorDifference(second, first), difference, 0.01f);
  }
}

}  // namespace
}  // namespace engine
