#include <gmock/gmock.h>

#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "content/game.h"
#include "engine/core/log.h"
#include "game_data/player/player_data.h"
#include "playtest/buttons.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "playtest/scenarios.h"

namespace playtest {
namespace {

using battle::SessionController;
using game_data::PlayerData;

/// A new player's console stays clean.
class Tutorial : public testing::Test {
 protected:
  static void ExpectWon(const Scenario& scenario, const playtest::Setup& setup) {
    const Report report = playtest::Run(scenario, setup, content::MakeGame({}));
    EXPECT_EQ(report.ending.outcome, Outcome::Won);
    EXPECT_EQ(report.faults, 0);
  }

 private:
  LogRedirect _redirect{[](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; }};
};

void PlayUpTo(Playtest& test, std::string_view step) {
  constexpr double kLimit = 120;
  for (const double start = test.Seconds(); TutorialStep() != step; FollowHint(test)) {
    if (test.Seconds() - start > kLimit) throw Stuck(fmt::format("The step \"{}\" does not come.", step));
  }
}

Ending PlayAfterRandomPresses(Playtest& test) {
  constexpr double kRandomSeconds = 8;
  constexpr double kLongestStep = 60;
  RandomStream random(~test.Host().seed);
  PlayUpTo(test, "Collect");
  while (SessionController::IsRunning()) {
    const std::string step = TutorialStep();
    const double start = test.Seconds();
    while (TutorialStep() == step) {
      if (test.Seconds() - start > kLongestStep) throw Stuck(fmt::format("The step \"{}\" does not end.", step));
      test.Seconds() - start < kRandomSeconds ? DoAnything(test, random) : FollowHint(test);
    }
  }
  return {SessionController::Player()->IsDefeated() ? Outcome::Lost : Outcome::Won};
}

TEST_F(Tutorial, TheHintsAloneLeadToTheFirstLevel) {
  const auto play = [](Playtest& test) {
    const Ending ending = PlayTutorial(test);
    EXPECT_TRUE(PlayerData::TutorialPlayed());
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
    EXPECT_LT(ending.battleSeconds, 150);
    return ending;
  };
  ExpectWon({"tutorial", play}, {.size = PixelSize{450, 1050}});
}

TEST_F(Tutorial, ASlowPlayerWinsItToo) { ExpectWon({"tutorial-slow", PlayTutorialSlowly}, {.seed = 2}); }

TEST_F(Tutorial, RandomPressesInEveryStepLeaveItWinnable) {
  // Another --gtest_random_seed gives another game.
  const int seed = GTEST_FLAG_GET(random_seed);
  ExpectWon({"random", PlayAfterRandomPresses}, {.seed = seed, .size = PixelSize{768, 1024}});
}

TEST_F(Tutorial, LosingOrQuittingHalfWayStartsItAfresh) {
  const auto play = [](Playtest& test) {
    PlayUpTo(test, "LootBox");
    test.Restart();
    PlayUpTo(test, "Collect");
    // With the walls frozen and the castle's hint up.
    PlayUpTo(test, "Upgrade");
    SessionController::Player()->Defeat();
    PressButton(test, "Claim");
    PlayUpTo(test, "Collect");
    EXPECT_FALSE(PlayerData::TutorialPlayed());
    PlayUpTo(test, "LootBox");
    return Ending{Outcome::Won};
  };
  ExpectWon({"again", play}, {});
}

}  // namespace

}  // namespace playtest
