/*
 * Plays battles from the main menu to the game over panel and back, and checks what the player
 * sees, what is stored and what is paid. The tests seed preferences, start the game, fell sides
 * directly or with giants, and claim the reward. Stored values outlive a restart or a kill, so
 * tests that go on with the same player start again through a helper that leaves the saved level
 * alone.
 */
#include <array>

#include <fmt/format.h>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/game_test.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/player/player_data.h"
#include "gm_client/progress/kov_gm_player_progress.h"

namespace app_shell {
namespace {

using battle::SessionController;
using game_data::PlayerData;
using game_data::StatKeys;

class GameFlow : public GameTest {
 protected:
  /// Sets giants to push a side's wall.
  static void SendGiants(int id, battle::CardinalDirection direction) {
    battle::CityWall& wall = *Side(id).WallController()->GetWallByDirection(direction);
    // Nine giants, from -6 to 6 in steps of 1.5, stand along the wall, 2 units back from it
    // against the push.
    for (float along = -6; along <= 6; along += 1.5f) {
      const Vec3 place = wall.Center() + wall.Object().Right() * along - wall.PushDirection() * 2.0f;
      const auto giant = Side(id).Castle()->CastleSpawner()->Spawn(game_data::UnitTypes::Giant, place);
      wall.AddPusher(*giant.As<battle::PusherBehaviour>(), place);
    }
  }

  // Unlike StartAtMenu, this writes no preferences, so what the last run saved decides the level.
  // A failed assertion ends this helper, not the test that called it.
  void StartAgain() {
    StartGame();
    ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  }
};

TEST_F(GameFlow, AWinPaysItsDiamondsAndLeadsToTheNextLevel) {
  // With upgrade level 7 the win below pays 25 diamonds, where wins that leave the upgrade level
  // alone pay 10.
  Preferences::Set(StatKeys::kPlayerOutOfGameUpgradeLevel, 7);
  StartAtMenu(3);
  EXPECT_TRUE(Shows("Lvl. 3"));
  StartBattle();
  EXPECT_TRUE(Shows("LEVEL 3"));
  PlayerData::SetCurrencyAmount(40);
  // The reference turns false once its level is destroyed, which the last check uses to show that
  // the played level is gone.
  const Ref<LevelBehaviour> played = InGameController::Instance()->CurrentLevel();

  EndBattle(true);
  EXPECT_TRUE(Shows("Next Level") && Shows("Lvl. 3") && Shows("25") && Shows(Side(1).Name()));
  EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
  Tap("Claim");
  RunSeconds(1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 0) << "paid before the first diamond has landed";

  ASSERT_TRUE(RunUntil([] { return PlayerData::FixedPlayerLevel() == 4; }));
  EXPECT_EQ(Stored(StatKeys::kPlayerLevel), 5);
  EXPECT_EQ(Stored(StatKeys::kPlayerOutOfGameCurrency), 25);
  // Progress does not follow the level number: one win brings it to 2, though the player is now at
  // level 4.
  EXPECT_EQ(gm_client::KovGmPlayerProgress::ProgressLevel(), 2);
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  EXPECT_TRUE(Shows("Lvl. 4") && Shows("25"));
  EXPECT_FALSE(played);
}

TEST_F(GameFlow, AnOverrunCastleLosesTheLevelAndAQuickLossPaysNothing) {
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  SendGiants(1, battle::CardinalDirection::South);

  ASSERT_TRUE(WaitForPanel(GameContentTypes::kGameOverPanel, 50));
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("Play Again"));
  // Claim finds the button by its object name, which stays the same while the text reads Play
  // Again.
  Claim();
  EXPECT_TRUE(Shows("Lvl. 1"));
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 0);
  EXPECT_EQ(Stored(StatKeys::kFirstLevelCompleted), 1);
  EXPECT_EQ(gm_client::KovGmPlayerProgress::ProgressLevel(), 1);
}

TEST_F(GameFlow, ALossPaysOnceAMinuteHasPassedByTheTimeOfThePanel) {
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  Side(0).Castle()->CastleSpawner()->ToggleAutoSpawnRoutines(false);
  Side(1).Castle()->CastleSpawner()->ToggleAutoSpawnRoutines(false);
  // The side falls 3.5 seconds short of a minute. The 10 diamonds are due because the time until
  // the panel opens counts as well; a clock stopped at the fall would pay nothing.
  RunSeconds(56.5);
  EndBattle(false);
  Claim();
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 10);
  EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
}

TEST_F(GameFlow, ABrokenRewardFormulaStillPaysTheBase) {
  // The formula cannot be parsed, and 17 differs from the usual 10, so the result shows that the
  // base given here was paid.
  Preferences::Set("settings", R"({"GameOverRewardBase": 17, "GameOverRewardFormula": "*)oops"})");
  Preferences::Set(StatKeys::kPlayerOutOfGameUpgradeLevel, 3);
  StartAtMenu();
  StartBattle();
  EndBattle(true);
  Claim();
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 17);
}

TEST_F(GameFlow, LevelDiamondsAndSettingsOutlastTheProgram) {
  StartAtMenu();
  StartBattle();
  EndBattle(true);
  Claim();
  PlayerData::SetSoundEnabled(false);

  Restart();
  StartAgain();
  EXPECT_TRUE(Shows("Lvl. 2") && Shows("10"));
  EXPECT_FALSE(PlayerData::SoundEnabled());
}

// The cases share one player whose progress builds up, so the expected values are taken from the
// state before each battle. The first case goes from level 1 and 0 diamonds to level 2 and 10; the
// ninth ends at level 10 with 90.
TEST_F(GameFlow, AWinOutlastsWhateverEndsTheAppAndPaysItsDiamondsOnce) {
  enum class Moment { BeforeThePanel, Unclaimed, InFlight, Paid };
  enum class Ending { Quit, Kill, KillWhilePaused };
  using enum Moment;
  using enum Ending;
  StartAtMenu();
  for (const auto& [moment, ending] : std::vector<std::pair<Moment, Ending>>{{BeforeThePanel, Quit},
                                                                             {BeforeThePanel, Kill},
                                                                             {Unclaimed, Quit},
                                                                             {Unclaimed, Kill},
                                                                             {Unclaimed, KillWhilePaused},
                                                                             {InFlight, Quit},
                                                                             {InFlight, Kill},
                                                                             {Paid, Kill},
                                                                             {Paid, KillWhilePaused}}) {
    SCOPED_TRACE(fmt::format("moment {}, ending {}", static_cast<int>(moment), static_cast<int>(ending)));
    const int level = PlayerData::FixedPlayerLevel() + 1;
    const int diamonds = PlayerData::PlayerOutOfGameCurrency() + 10;
    StartBattle();
    // EndBattle would wait for the panel, so here the sides are just felled and the app ends 2
    // seconds later.
    if (moment == BeforeThePanel) {
      DefeatSides(true);
      RunSeconds(2);
    } else {
      EndBattle(true);
    }
    if (moment == InFlight || moment == Paid) {
      Tap("Claim");
      RunSeconds(moment == Paid ? 2 : 0.5);
    }
    if (ending == Quit) {
      Restart();
    } else {
      if (ending == KillWhilePaused) TheEngine().SetPaused(true);
      KillAndRestart();
    }
    StartAgain();
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), level);
    EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), diamonds);
    // Level and progress can be compared directly because both start at 1 and each case adds one
    // win.
    EXPECT_EQ(gm_client::KovGmPlayerProgress::ProgressLevel(), level) << "the service hears of the win";
    // The further start would pay again if the one before had credited the win and left its record
    // in place.
    RunFrames();
    KillAndRestart();
    StartAgain();
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), level) << "after one more start";
    EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), diamonds) << "after one more start";
  }
}

TEST_F(GameFlow, AKeptWinOfAnotherLevelOrThatTheGameCannotHaveWrittenIsVoidAndMovesNoDiamonds) {
  // The player starts at level 2, with 1,000 diamonds.
  constexpr int kDiamonds = 1000;
  struct Case {
    const char* kept;
    /// Whether it is set aside with a warning, and not merely of another level.
    bool isSpoilt;
  };
  // The kept level is compared with the stored one, which is 2 while the screen shows 1. Level 3
  // is well formed but belongs elsewhere, so it goes without a warning; the other six are warned
  // about. Paying -900 would leave a believable 100 diamonds, so the balance alone would not give
  // it away.
  for (const auto& [kept, isSpoilt] : {
           Case{R"({"Level": 3, "Diamonds": 50})", false},
           Case{R"({"Level": 2, "Diamonds": -900})", true},
           Case{R"({"Level": 2, "Diamonds": -2147483648})", true},
           Case{R"({"Level": 2})", true},
           Case{R"({"Diamonds": 50})", true},
           Case{R"({"Level": "2", "Diamonds": 50})", true},
           Case{"{", true},
       }) {
    SCOPED_TRACE(kept);
    Preferences::Set(StatKeys::kOwedWin, kept);
    Preferences::Set(StatKeys::kPlayerOutOfGameCurrency, kDiamonds);
    const int warnings = CountLogged("is not one that the game writes");
    StartAtMenu();
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
    EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), kDiamonds);
    EXPECT_FALSE(PlayerData::FindOwedWin());
    EXPECT_EQ(CountLogged("is not one that the game writes") - warnings, isSpoilt ? 1 : 0);
    Restart();
  }
}

TEST_F(GameFlow, AWonTutorialThatIsKilledAtItsPanelIsNotPlayedAgain) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SessionController::IsRunning(); }, 30));
  EndBattle(true);
  KillAndRestart();
  // StartAgain waits for the main menu, which would not come up if the tutorial were loaded again.
  StartAgain();
  EXPECT_TRUE(PlayerData::TutorialPlayed());
  EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 0);
}

TEST_F(GameFlow, APauseWhileTheDiamondsFlyLeavesTheCountersRightAndNoneInTheAir) {
  StartAtMenu();
  StartBattle();
  EndBattle(true);
  Tap("Claim");
  RunSeconds(0.5);
  TheEngine().SetPaused(true);
  TheEngine().SetPaused(false);
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  RunSeconds(0.2);
  EXPECT_TRUE(Shows("Lvl. 2"));
  // The counter's own text is read because Shows would accept a 10 anywhere on the screen.
  EXPECT_EQ(Element("Diamond Counter")->GetInChildren<Text>()->GetText(), "10");

  // Another battle brings the game over panel back, where a diamond stranded by the pause would
  // still be an image below this element.
  StartBattle();
  EndBattle(false);
  EXPECT_FALSE(Element("Flying Diamonds")->GetInChildren<Image>());
}

TEST_F(GameFlow, ImpatientPressesStartAndPayEachBattleOnce) {
  StartAtMenu();
  int battles = 0;
  SessionController::SessionStarted().Add(EngineLifetime(), [&] { ++battles; });
  const auto hammer = [this](std::string_view button) {
    // The place is measured once, since the button may be gone by the later taps. Five more land
    // there after it has vanished or its panel has closed.
    const Vec2 place = Element(button)->Get<RectTransform>()->ScreenRect().Center();
    while (Nav::Panel()->ActiveView() && Element(button)) _finger.Tap(place);
    for (int press = 0; press < 5; ++press) _finger.Tap(place);
  };

  hammer("Battle");
  ASSERT_TRUE(RunUntil([&] { return battles > 0; }));
  EndBattle(true);
  hammer("Claim");
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  EXPECT_EQ(battles, 1);
  EXPECT_EQ(PlayerData::FixedPlayerLevel(), 2);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 10);
}

TEST_F(GameFlow, RestartsInTheThickOfABattleLeaveNothingBehind) {
  // Two opponents are needed so that felling side 2 leaves side 1 standing and the battle
  // undecided.
  UsePassiveOpponents(2);
  StartAtMenu();
  const auto pushNorth = [this](double seconds) {
    SendGiants(0, battle::CardinalDirection::North);
    RunSeconds(seconds);
  };
  const std::array<std::pair<const char*, std::function<void()>>, 5> moments{{
      {"at once", [] {}},
      {"while a wall moves", [&] { pushNorth(0.5); }},
      {"in a fight",
       [&] {
         SendGiants(1, battle::CardinalDirection::South);
         pushNorth(3);
       }},
      {"while a castle falls", [] { Side(2).Defeat(); }},
      {"while units are dropped",
       [this] {
         RunSeconds(1);
         const Vec2 unit = Camera::Main()->WorldToScreenPoint(Side(0).OwnedUnits().front()->Position());
         _finger.Drag(unit, unit + Vec2(200, 0));
       }},
  }};
  std::optional<size_t> subscriptions;
  for (const auto& [name, reach] : moments) {
    SCOPED_TRACE(name);
    StartBattle();
    reach();
    OpenSettings();
    Tap("Restart");
    ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel, 2));
    EXPECT_TRUE(Shows("Lvl. 1"));
    EXPECT_FALSE(Nav::Popup()->ActiveView());
    // The first round compares the count with itself and sets the mark. Each later round must
    // match the one before, so a single subscription left behind by a restart fails.
    EXPECT_EQ(TheEngine().TakeCensus().subscriptions, subscriptions.value_or(TheEngine().TakeCensus().subscriptions));
    subscriptions = TheEngine().TakeCensus().subscriptions;
  }

  StartBattle();
  EndBattle(true);
  Claim();
  // One entry for the whole test: the five restarts opened no game over panel, and this win opened
  // it once.
  EXPECT_EQ(CountLogged("GameoverPanel"), 1);
  EXPECT_TRUE(Shows("Lvl. 2") && Shows("10"));
}

TEST_F(GameFlow, ARestartDuringTheIntroductionLeavesAWorkingMenu) {
  StartAtMenu();
  for (const double seconds : {0.1, 0.6, 2.0}) {
    SCOPED_TRACE(seconds);
    // StartBattle would wait for the session to begin, so the button is tapped alone and the level
    // can be ended during its introduction.
    Tap("Battle");
    RunSeconds(seconds);
    InGameController::Instance()->CurrentLevel()->Complete(false, true, 0);
    RunSeconds(0.6);
    ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel, 2));
    EXPECT_FALSE(SessionController::IsRunning());
    EXPECT_TRUE(Nav::Popup()->ShouldOpenPopup());
  }
  StartBattle();
}

TEST_F(GameFlow, ASavedLevelBelowTheFirstLoadsTheFirst) {
  // Level 0 is stored as 1, one below the 2 that stands for the first level.
  StartAtMenu(0);
  EXPECT_EQ(CountLogged("There is no level 0"), 1);
  EXPECT_FALSE(Element("Map")->Get<Button>()->IsInteractable());
  StartBattle();
}

TEST_F(GameFlow, TheLevelListRepeatsAndAMissingLevelGivesWayToTheFirstThatLoads) {
  for (const char* name : {"B", "C"}) Resources::AddTemplate(InGameController::LevelPath(name), [](SceneObject&) {});
  const auto& host = Scene::Create("Host").Add<InGameController>({.levelList = {"A", "B", "C"}});
  // The list counts from 1 and wraps, so 6 is C again. 4 wraps to A, which has no template, so B
  // loads instead; -2 goes to the first level and so to B as well.
  for (const auto& [level, name] : {std::pair{2, "B"}, {3, "C"}, {6, "C"}, {4, "B"}, {-2, "B"}}) {
    EXPECT_EQ(host.GetLevelToLoad(level)->Name(), fmt::format("Level_{}", name)) << level;
  }
  // Both 4 and -2 run into the missing A, yet it is reported once.
  EXPECT_EQ(CountLogged("Levels/Level_A is missing"), 1);
  EXPECT_EQ(host.GetTutorialLevelToLoad()->Name(), "Level_B");
}

TEST_F(GameFlow, TheLoadingPanelStaysUntilTheServiceHasAnswered) {
  _host.http.Answer("", {.text = R"({"ServerReturnCode":0,"playerId":7})", .delay = std::chrono::seconds(2)});
  StartGame({.serviceHost = "localhost", .gameId = 1, .secretKey = "key"});
  RunSeconds(1.5);
  EXPECT_TRUE(Nav::Panel()->CompareActiveContentType(GameContentTypes::kLoadingPanel));
  EXPECT_FALSE(InGameController::Instance()->CurrentLevel());
  SavePictures("loading");
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(InGameController::Instance()->CurrentLevel()); }, 2));
}

}  // namespace
}  // namespace app_shell
