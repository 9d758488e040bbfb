/*
 * Lists the scenarios by name and runs one on a game of its own. A scenario reports a dead end by
 * throwing `Stuck`, which becomes an ordinary ending here, so a report is still made.
 */
#include "playtest/scenarios.h"

#include <array>

#include "engine/core/log.h"
#include "playtest/battles.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "playtest/screens.h"

namespace playtest {
namespace {

constexpr std::array kScenarios{
    Scenario{"battle", PlayBattle},
    Scenario{"novice", PlayNovice},
    Scenario{"learner", PlayLearner},
    Scenario{"idle", PlayIdle},
    Scenario{"tutorial", PlayTutorial},
    Scenario{"tutorial-slow", PlayTutorialSlowly},
    Scenario{"screens", PlayScreens},
    Scenario{"campaign", PlayCampaign},
    Scenario{"learner-campaign", PlayLearnerCampaign},
    Scenario{"monkey", PlayMonkey},
};

Ending PlayUntilStuck(const Scenario& scenario, Playtest& test) {
  try {
    return scenario.play(test);
  } catch (const Stuck& stuck) {
    engine::Log::Error("Stuck after {:.1f} s. {}", test.Seconds(), stuck.what());
    test.Shoot("stuck");
    return {.outcome = Outcome::Stuck};
  }
}

}  // namespace

std::span<const Scenario> Scenarios() { return kScenarios; }

Report Run(const Scenario& scenario, const Setup& setup, const engine::Game& game) {
  Playtest test(setup, game);
  // The scenario is played while the arguments are evaluated, so it is over before `Finish` quits
  // the game.
  return test.Finish(scenario.name, PlayUntilStuck(scenario, test));
}

}  // namespace playtest
