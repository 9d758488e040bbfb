/*
 * Runs the script that goes through the game's screens and expects a report without a failure.
 */
#include "playtest/screens.h"

#include <gtest/gtest.h>

#include "content/game.h"
#include "playtest/scenarios.h"

namespace playtest {
namespace {

TEST(Screens, EveryScreenOfTheGameIsShown) {
  const Report report = playtest::Run({"screens", PlayScreens}, {}, content::MakeGame({}));
  EXPECT_TRUE(report.HasPassed()) << report.ToJson();
}

}  // namespace
}  // namespace playtest
