#include "playtest/scenarios.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "content/game.h"
#include "game_data/player/player_data.h"
#include "playtest/battles.h"

namespace playtest {
namespace {

constexpr int kLevelCount = 10;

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

TEST(Scenarios, APlayerWhoDoesNothingLosesEveryLevel) {
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(Play("idle", {.seed = 1, .level = level}).ending.outcome, Outcome::Lost) << "Level " << level;
  }
}

TEST(Scenarios, TheCampaignIsWonThroughAndPaysForAboutAnUpgradeALevel) {
  const auto play = [](Playtest& test) {
    const Ending ending = PlayCampaign(test);
    EXPECT_EQ(game_data::PlayerData::FixedPlayerLevel(), kLevelCount + 1);
    EXPECT_GE(game_data::PlayerData::PlayerOutOfGameUpgradeLevel(), kLevelCount - 1);
    return ending;
  };
  const Report report = playtest::Run({"campaign", play}, {.seed = 1}, content::MakeGame({}));
  EXPECT_TRUE(report.HasPassed()) << report.ToJson();
}

}  // namespace
}  // namespace playtest
