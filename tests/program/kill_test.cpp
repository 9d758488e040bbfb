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

/// The xdotool commands that click on a button of a game that is `kSize` large.
std::string ClickOn(std::string_view button) {
  const Vec2 middle = playtest::FindButton(button)->Rectangle().ScreenRect().Center();
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1 ", middle.x, kSize.height - middle.y);
}

/// Reads beside the running game, so that it is the game that finds the file as the last kill left it.
template <class T = int64_t>
T Saved(const TempFolder& saves, const char* key) {
  Database database(saves.Path() / "preferences.db");
  return std::get<T>(database.Run("SELECT value FROM preferences WHERE key = ?", {key}).at(0).at(0).value());
}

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

  int64_t Saved(const char* key) const { return test_support::Saved(_saves, key); }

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

/// Ends the real game in each of the ways that used to lose a win before its game-over panel had paid it.
class WonGameTest : public WindowTest {
 protected:
  static constexpr int kReward = 30;

  WonGameTest() {
    playtest::Playtest test({.size = kSize, .prepare = [](auto& host) { host.preferences.saved = Profile(); }},
                            content::MakeGame({}));
    playtest::AwaitMenu(test);
    _battle = ClickOn("Battle");
  }

  /// At level 1, with a timer that fells the last of the equal sides at once: the opponent.
  static PreferenceTable Profile() {
    return {{"TutorialPlayed", 1},
            {"PlayerLevel", 2},
            {"settings", fmt::format(R"({{"DefeatTimeout": 0.1, "GameOverRewardBase": {}}})", kReward)}};
  }

  Process StartGame() {
    return Start({"--verbose", "--size", fmt::format("{}x{}", kSize.width, kSize.height), "--data-dir", _saves->Path()},
                 {_display});
  }

  void AwaitMenu(Process& game) {
    ASSERT_TRUE(game.Prints("End TRANSITION")) << game.Output();
    AwaitWindow();
  }

  std::optional<TempFolder> _saves;
  std::string _battle;
};

TEST_F(WonGameTest, AWinThatThePanelHasNotPaidIsPaidOnceAtTheNextStart) {
  struct Ending {
    const char* name;
    std::function<void(Process&)> end;
    int exitStatus;
  };
  const auto atThePanel = [this](const std::string& commands) {
    return [this, commands](Process& game) {
      ASSERT_TRUE(game.Prints("GameoverPanel"));
      Do(commands);
      game.Signal(SIGKILL);
    };
  };
  for (const Ending& ending :
       {Ending{"killed at the panel", atThePanel("sleep 1"), 128 + SIGKILL},
        Ending{"killed after a pause at the panel", atThePanel("sleep 1 windowunmap sleep 0.5"), 128 + SIGKILL},
        Ending{"sent SIGTERM before the panel", [](Process& game) { game.Signal(SIGTERM); }, 0}}) {
    SCOPED_TRACE(ending.name);
    _saves.emplace();
    PreferenceChanges profile;
    for (const auto& [key, value] : Profile()) profile.values[key] = value;
    PreferenceFile(_saves->Path()).Save(profile);
    {
      Process game = StartGame();
      AwaitMenu(game);
      // The menu's buttons pop in after the cross-fade.
      Do("sleep 1 " + _battle + "sleep 1 " + _battle);
      ASSERT_TRUE(game.Prints(fmt::format("The battle is won, and its {} diamonds", kReward))) << game.Output();
      ending.end(game);
      EXPECT_EQ(game.ExitStatus(), ending.exitStatus) << game.Output();
      EXPECT_EQ(Saved(*_saves, "PlayerLevel"), 2);
      EXPECT_EQ(Saved<std::string>(*_saves, "OwedWin"), fmt::format(R"({{"Level":2,"Diamonds":{}}})", kReward));
    }
    for (int start = 0; start < 2; ++start) {
      Process game = StartGame();
      AwaitMenu(game);
      game.Signal(SIGKILL);
      EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL);
      EXPECT_EQ(Saved(*_saves, "PlayerLevel"), 3);
      EXPECT_EQ(Saved(*_saves, "PlayerOutOfGameCurrency"), kReward);
      EXPECT_EQ(Saved<std::string>(*_saves, "OwedWin"), "");
    }
  }
}

}  // namespace
}  // namespace test_support
