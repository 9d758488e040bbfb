#include <csignal>
#include <functional>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "content/game.h"
#include "engine/core/random.h"
#include "engine/storage/database.h"
#include "engine/storage/preference_file.h"
#include "playtest/battles.h"
#include "playtest/buttons.h"
#include "program/program_test.h"
#include "support/long_run.h"

namespace test_support {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

constexpr PixelSize kSize{240, 400};
constexpr int kFortune = 1000;
constexpr int kPrice = 7;
constexpr int kReward = 100;

/// Kills the real game while the mouse buys upgrades and claims rewards as fast as it can.
class KillTest : public WindowTest {
 protected:
  /// Finds out where the buttons are, from a game without a window.
  KillTest() {
    playtest::Playtest test({.size = kSize, .prepare = [](auto& host) { host.preferences.saved = Profile(); }},
                            content::MakeGame({}));
    playtest::AwaitMenu(test);
    test.Wait(1);
    _upgrades = ClickOn("Upgrades");
    _battle = ClickOn("Battle");
    playtest::PressButton(test, "Upgrades");
    for (test.Wait(1); playtest::FindButton("Buy"); test.Wait(0.2f)) {
      _purchases.push_back(ClickOn("Buy"));
      playtest::PressButton(test, "Buy");
    }
    playtest::PressButton(test, "Close");
    playtest::PressButton(test, "Battle");
    test.WaitUntil("the claim", [] { return static_cast<bool>(playtest::FindButton("Claim")); });
    test.Wait(1);
    _claim = ClickOn("Claim");
  }

  /// With fixed prices and rewards, and a timer that fells the last of the equal sides at once: an opponent.
  static PreferenceTable Profile() {
    constexpr std::string_view kSettings =
        R"({{"DefeatTimeout": 0.1, "GameOverRewardBase": {}, "GameOverRewardFormula": "",
        "OutOfGameStats": {{"CostData": {{"Base": {}}}, "RemoteData": [{{"Key": "GoldArea"}}]}}}})";
    return {{"TutorialPlayed", 1},
            {"PlayerLevel", 2},
            {"PlayerOutOfGameUpgradeLevel", 0},
            {"PlayerOutOfGameCurrency", kFortune},
            {"settings", fmt::format(kSettings, kReward, kPrice)}};
  }

  static std::string ClickOn(std::string_view button) {
    const Vec2 middle = playtest::FindButton(button)->Rectangle().ScreenRect().Center();
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1 ", middle.x, kSize.height - middle.y);
  }

  std::string Pause(float longest) { return fmt::format("sleep {:.3f} ", _random.Range(0.0f, longest)); }

  /// Starts the game, plays as told, and kills it within so many seconds.
  void PlayAndKill(const std::function<void(Process&)>& play, float seconds) {
    const std::string size = fmt::format("{}x{}", kSize.width, kSize.height);
    Process game = Start({"--verbose", "--size", size, "--data-dir", _saves.Path()}, {_display});
    play(game);
    Process({"sh", "-c", Pause(seconds)}).ExitStatus();
    game.Signal(SIGKILL);
    EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Output();
    for (const char* trouble : {"Fault in", "damaged", "unreadable"})
      EXPECT_THAT(game.Output(), Not(HasSubstr(trouble)));
  }

  /// Reads beside the running game, so that it is the game that finds the file as the last kill left it.
  int64_t Saved(const char* key) const {
    Database database(_saves.Path() / "preferences.db");
    return std::get<int64_t>(database.Run("SELECT value FROM preferences WHERE key = ?", {key}).at(0).at(0).value());
  }

  void ExpectMenuAndBalancedBooks(Process& game) {
    ASSERT_TRUE(game.Prints("End TRANSITION")) << game.Output();
    AwaitWindow();
    const int64_t wins = Saved("PlayerLevel") - 2;
    const int64_t purchases = Saved("PlayerOutOfGameUpgradeLevel");
    fmt::print("After the kill: {} wins, {} purchases\n", wins, purchases);
    EXPECT_EQ(Saved("PlayerOutOfGameCurrency"), kFortune + wins * kReward - purchases * kPrice);
  }

  void Buy() {
    constexpr int kMostTries = 100;
    for (int tries = 0; Saved("PlayerOutOfGameUpgradeLevel") == 0; ++tries) {
      ASSERT_LT(tries, kMostTries);
      Do(_upgrades + "sleep 0.5 " + _purchases.front() + "sleep 0.3");
    }
    const int count = _random.Range(2, static_cast<int>(_purchases.size()) + 1);
    Do(std::accumulate(_purchases.begin() + 1, _purchases.begin() + count, std::string()));
  }

  TempFolder _saves;
  /// Another one in each run; `--gtest_random_seed` repeats it.
  RandomStream _random{static_cast<uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
  std::string _upgrades;
  std::vector<std::string> _purchases;
  std::string _battle;
  std::string _claim;
};

TEST_F(KillTest, TheGameStartsAgainAndItsBooksBalance) {
  PreferenceChanges profile{.deletesAll = true};
  for (const auto& [key, value] : Profile()) profile.values[key] = value;
  std::string battles;
  for (int count = 0; count < 500; ++count) battles += _battle + "sleep 0.1 " + _claim + "sleep 0.1 ";

  for (int round = 0; round < (IsLongRun() ? 20 : 1) && !HasFailure(); ++round) {
    PreferenceFile(_saves.Path()).Save(profile);
    PlayAndKill([](Process& /*game*/) {}, 1);

    const auto buy = [&](Process& game) {
      ExpectMenuAndBalancedBooks(game);
      if (!HasFailure()) Buy();
    };
    PlayAndKill(buy, 0.05f);

    std::optional<Process> mouse;
    const auto claim = [&](Process& game) {
      ExpectMenuAndBalancedBooks(game);
      mouse.emplace(Xdotool(battles), Texts{_display});
      EXPECT_TRUE(game.Prints("GameoverPanel"));
    };
    PlayAndKill(claim, 5);
    mouse.reset();

    PlayAndKill([&](Process& game) { ExpectMenuAndBalancedBooks(game); }, 0.5f);
  }
}

}  // namespace
}  // namespace test_support
