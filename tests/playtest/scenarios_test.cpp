/*
 * Plays whole battles and campaigns of the real game through named scenarios and holds the results
 * to limits of difficulty. Fixed seeds make each outcome repeatable, so a failure means that the
 * game or its players' behaviour has changed. Most tests go through one helper, which also demands
 * a run that passes, and then look at the ending.
 */
#include "playtest/scenarios.h"

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "content/game.h"
#include "game_data/player/player_data.h"
#include "playtest/battles.h"

namespace playtest {
namespace {

constexpr int kLevelCount = 10;

// The name must be one of Scenarios(), as the search result is used directly. A failed run is
// noted with its report but still returned, so the caller's own checks go on.
Report Play(std::string_view name, const Setup& setup) {
  const Report report = Run(*std::ranges::find(Scenarios(), name, &Scenario::name), setup, content::MakeGame({}));
  EXPECT_TRUE(report.HasPassed()) << report.ToJson();
  return report;
}

TEST(Scenarios, TheFirstLevelIsConqueredAndOneSeedGivesOneBattle) {
  const Report report = Play("battle", {.seed = 1, .level = 1});
  EXPECT_EQ(report.ending.outcome, Outcome::Won);
  EXPECT_FALSE(report.ending.byTimer);
  EXPECT_EQ(Play("battle", {.seed = 1, .level = 1}).digest, report.digest);
}

TEST(Scenarios, APlayerWhoDoesNothingLosesEveryLevelButNotAtOnceOnTheFirstTwo) {
  // Seconds, so that a newcomer has time to learn.
  constexpr std::array kLeastSeconds{120.0f, 90.0f};
  for (int level = 1; level <= kLevelCount; ++level) {
    const Ending ending = Play("idle", {.seed = 1, .level = level}).ending;
    EXPECT_EQ(ending.outcome, Outcome::Lost) << "Level " << level;
    // The limits exist for levels 1 and 2 alone: level 1 reads index 0, and from level 3 on there
    // is nothing to read.
    if (level <= std::ssize(kLeastSeconds))
      EXPECT_GE(ending.battleSeconds, kLeastSeconds[level - 1]) << "Level " << level;
  }
}

/// A level, and how many of ten first-timers must conquer it.
struct Lesson {
  int level;
  int leastConquests;
};

class FirstTimer : public testing::TestWithParam<Lesson> {};

TEST_P(FirstTimer, ConquersTheLevelsWhereTheGameIsLearnt) {
  constexpr uint64_t kTries = 10;
  int conquests = 0;
  for (uint64_t seed = 1; seed <= kTries; ++seed) {
    const Ending ending = Play("novice", {.seed = seed, .level = GetParam().level}).ending;
    // A win by the timer does not count as a conquest.
    conquests += ending.outcome == Outcome::Won && !ending.byTimer ? 1 : 0;
  }
  EXPECT_GE(conquests, GetParam().leastConquests);
}

// Out of ten seeds, at least 8 must conquer level 1 and at least 6 level 2.
INSTANTIATE_TEST_SUITE_P(Scenarios, FirstTimer, testing::Values(Lesson{1, 8}, Lesson{2, 6}));

class Learner : public testing::TestWithParam<uint64_t> {};

TEST_P(Learner, ClimbsEveryLevelWithoutLosingOneOftenOrSoon) {
  // A person who loses a level this often, or this soon, gives up on the game.
  constexpr int kMostTries = 4;
  constexpr double kShortestLoss = 90;
  const Ending campaign = Play("learner-campaign", {.seed = GetParam()}).ending;
  EXPECT_EQ(campaign.outcome, Outcome::Won);
  // These two must stop the test when they fail, since the lines below open the optional and index
  // the list up to level 10.
  ASSERT_TRUE(campaign.tries.has_value());
  const std::vector<int>& tries = *campaign.tries;
  ASSERT_EQ(std::ssize(tries), kLevelCount);
  EXPECT_EQ(tries[0], 1) << "The first level is where the game is learnt";
  for (int level = 1; level <= kLevelCount; ++level) EXPECT_LE(tries[level - 1], kMostTries) << "Level " << level;
  // There is no shortest loss when no battle was lost, and then nothing to check.
  if (campaign.shortestLoss) EXPECT_GE(*campaign.shortestLoss, kShortestLoss);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Learner, testing::Values(1, 2, 3));

TEST(Scenarios, TheCampaignIsWonThroughAndPaysForAboutAnUpgradeALevel) {
  const auto play = [](Playtest& test) {
    const Ending ending = PlayCampaign(test);
    // Winning level 10 moves the player on to 11. The upgrades may fall one short of the levels,
    // so 9 will do. Both are read inside the script, while the game it played is still running.
    EXPECT_EQ(game_data::PlayerData::FixedPlayerLevel(), kLevelCount + 1);
    EXPECT_GE(game_data::PlayerData::PlayerOutOfGameUpgradeLevel(), kLevelCount - 1);
    return ending;
  };
  const Report report = playtest::Run({"campaign", play}, {.seed = 1}, content::MakeGame({}));
  EXPECT_TRUE(report.HasPassed()) << report.ToJson();
}

}  // namespace
}  // namespace playtest
