/*
 * Hands the game to PlayMonkey from two starting points, and checks that RequireWayOn throws Stuck
 * in a battle whose input is switched off.
 */
#include "playtest/monkey.h"

#include "endurance/endurance_test.h"
#include "foundation/input/input_controller.h"
#include "playtest/way_on.h"

namespace playtest {
namespace {

using Monkey = EnduranceTest;

TEST_F(Monkey, BreaksNothingFromAFirstStart) { Play({.minutes = 4}, PlayMonkey, {}); }

TEST_F(Monkey, BreaksNothingOnALateLevelWithAService) {
  Play({.level = 8, .minutes = 3, .prepare = [](auto& host) { Serve(host); }}, PlayMonkey);
}

TEST_F(Monkey, NoticesABattleThatTakesNoTouches) {
  Play({.level = 1}, [](Playtest& test) {
    // Has to pass first, so that the throw below can be put down to the input being switched off.
    RequireWayOn(test);
    foundation::InputController::Instance()->Toggle(false);
    EXPECT_THROW(RequireWayOn(test), Stuck);
  });
}

}  // namespace
}  // namespace playtest
