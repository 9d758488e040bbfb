/*
 * Plays the menu, the battle display and the game-over panel with taps and simulated frames, then
 * checks what is shown and what is paid. One fixture covers the menu buttons and their popups, one
 * the score rows, clock and banner, and one builds a game-over panel by hand so that its layout
 * and reward can be chosen. Stored preferences that a case depends on are written before the game
 * starts. Several checks depend on exact timing, so the length of a RunSeconds is part of the
 * test.
 */
#include <memory>
#include <set>

#include "app_shell/game_test.h"
#include "app_shell/hud/defeat_timer.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_over_panel.h"
#include "app_shell/panels/in_game_panel.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "battle/session/scoreboard.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "content/screens/game_over_panel.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using battle::SessionController;
using game_data::PlayerData;
using game_data::StatKeys;
using testing::ElementsAre;

class MainMenu : public GameTest {
 protected:
  static Image& Mark() { return *Element("Upgrades")->FindChild("exclamation")->Get<Image>(); }
};

TEST_F(MainMenu, EachButtonTogglesItsPopupAndReplacesTheOthers) {
  StartAtMenu();
  SavePictures("menu");
  Tap("Locked");
  ASSERT_TRUE(WaitForPopup(ComingSoonPopup::kContentType));
  SavePictures("menu_coming_soon");
  // The previous popup is left open on purpose: opening the next one has to replace it. The second
  // tap on "Map" further down tests the other half, closing by the same button.
  Tap("Upgrades");
  ASSERT_TRUE(WaitForPopup(OutOfGameUpgradesPopup::kContentType));
  SavePictures("menu_upgrades");
  Tap("Map");
  ASSERT_TRUE(WaitForPopup(MapPopup::kContentType));
  SavePictures("menu_map");
  Tap("Map");
  RunSeconds(1);
  EXPECT_FALSE(Nav::Popup()->ActiveView());

  Tap("Map");
  ASSERT_TRUE(WaitForPopup(MapPopup::kContentType));
  StartBattle();
  EXPECT_FALSE(Nav::Popup()->ActiveView());
  EXPECT_FALSE(Element("Battle"));
}

TEST_F(MainMenu, ABattleBegunFromUnderAPopupIsNotIntroducedInTheDark) {
  StartAtMenu();
  Tap("Map");
  ASSERT_TRUE(WaitForPopup(MapPopup::kContentType));
  const SceneObject& dim = *Nav::Popup()->Object().FindChild("Backdrop");
  ASSERT_TRUE(dim.IsActive());

  Tap("Battle");
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kInGamePanel));
  // No time is run after the panel appears, so a backdrop still fading out at that moment fails
  // the test.
  EXPECT_FALSE(dim.IsActive());
}

TEST_F(MainMenu, AButtonLiftedAboveTheDimKeepsItsPlaceThroughAResize) {
  StartAtMenu();
  const auto place = [] { return Element("Map")->Position(); };
  const Vec3 usual = place();
  Tap("Map");
  ASSERT_TRUE(WaitForPopup(MapPopup::kContentType));

  const ScreenMetrics screen = _host.screen;
  // The size changes while the button is lifted, and the popup closes at the new size. A position
  // remembered from the old size would put the button back in the wrong place, which shows once
  // the first size returns.
  _host.screen.size = {768, 1024};
  RunFrames(2);
  Tap("Map");
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Popup()->ActiveView());
  _host.screen = screen;
  RunFrames(2);
  EXPECT_LT(glm::distance(place(), usual), 0.1f);
}

TEST_F(MainMenu, TheUpgradeMarkShowsWhenTheUnroundedCostIsAffordable) {
  struct Case {
    int bought;
    int diamonds;
    bool shows;
  };
  StartAtMenu();
  SceneObject& button = *Element("Upgrades");
  // The first upgrade costs 10, so 9 is short and 10 is enough. With one bought, 12 is still short
  // of the unrounded cost. With 69 bought one upgrade is left, with 70 none, whatever the purse
  // holds. The case that shows the mark at 10 diamonds comes last because the pulse checks below
  // need it visible.
  for (const Case& purse : {Case{0, 9, false}, {1, 12, false}, {70, 99999, false}, {69, 99999, true}, {0, 10, true}}) {
    PlayerData::SetPlayerOutOfGameUpgradeLevel(purse.bought);
    PlayerData::SetPlayerOutOfGameCurrency(purse.diamonds);
    // Switching the button off and on makes the mark judge the purse again after the data has
    // changed.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(Mark().IsComponentEnabled(), purse.shows) << purse.bought << " bought, " << purse.diamonds;
  }

  // It has been turned on twice, and runs one loop: one more would have pulsed out of step.
  RunSeconds(0.3);
  button.SetActive(false);
  button.SetActive(true);
  RunSeconds(0.3);
  // The pulse starts afresh with the button: at 0.3 s the scale is still 1, at 0.55 s it is above
  // 1.1.
  EXPECT_EQ(Mark().Object().LocalScale().x, 1);
  RunSeconds(0.25);
  EXPECT_GT(Mark().Object().LocalScale().x, 1.1f);
  // Opening the popup hides the mark even though the upgrade is still affordable and not bought.
  Tap("Upgrades");
  EXPECT_FALSE(Mark().IsComponentEnabled());
}

class Hud : public GameTest {
 protected:
  /// The sides' ids, from the top row down.
  static std::vector<int> Ranking() {
    std::vector<Ref<ScoreElement>> rows = Scene::FindAll<ScoreElement>();
    // The greatest y is the top row, hence the descending sort. Before the rows exist the result
    // is empty, which callers can wait on.
    std::ranges::sort(rows, std::greater(), [](const auto& row) { return row->Object().Position().y; });
    std::vector<int> ids;
    for (const Ref<ScoreElement>& row : rows) ids.push_back(row->Actor()->Id());
    return ids;
  }

  // Inactive objects are included so that the text is found while no banner is showing.
  static Text& Banner() { return *Element("Banner")->GetInChildren<Text>(Inactive::Include); }
};

TEST_F(Hud, TheDefeatedFillTheBoardFromTheBottomEvenBeforeItsSlotsAreSaved) {
  UsePassiveOpponents(3);
  StartAtMenu();
  StartBattle();
  // Waits just until the rows exist, not for them to settle, so that the defeat comes as early as
  // possible.
  ASSERT_TRUE(RunUntil([] { return !Ranking().empty(); }));
  Side(1).Defeat();
  battle::Scoreboard::ScoreboardChanged().Invoke();
  RunSeconds(0.6);
  EXPECT_THAT(Ranking(), ElementsAre(0, 2, 3, 1));

  // The second defeat is not announced by hand, so the board must notice it alone. Side 2 lands
  // above side 1, which fell first: 0, 3, 2, 1.
  Side(2).Defeat();
  RunSeconds(0.6);
  EXPECT_THAT(Ranking(), ElementsAre(0, 3, 2, 1));
  for (const Ref<Text>& text : Element("Scoreboard")->GetAllInChildren<Text>()) EXPECT_NE(text->GetText(), "0");
  SavePictures("hud");

  EndBattle(true);
  SavePictures("game_over_won");
  Claim();
  StartBattle();
  RunSeconds(0.6);
  // Rows of the first battle must not remain beside the new ones, and the rows of its defeated
  // sides must not stay inactive.
  EXPECT_EQ(Ranking().size(), SessionController::Actors().size());
  for (const Ref<ScoreElement>& row : Scene::FindAll<ScoreElement>()) EXPECT_TRUE(row->Active());
}

TEST_F(Hud, RowsThatChangePlacesPassBesideEachOther) {
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  RunSeconds(0.5);
  const std::vector<int> first = Ranking();
  ASSERT_EQ(first.size(), 2);
  // Larger walls lift the last side over the first, which makes the two rows swap.
  for (const Ref<battle::CityWall>& wall : Side(first.back()).WallController()->Walls()) wall->SetSize(4);
  battle::Scoreboard::ScoreboardChanged().Invoke();
  const auto rows = Scene::FindAll<ScoreElement>();
  const auto place = [](const ScoreElement& row) { return row.Object().Get<RectTransform>()->ScreenRect(); };
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    // Checked on every one of the 30 frames, since an overlap in the middle of the move would not
    // show in the final order.
    EXPECT_TRUE(place(*rows[0]).Intersection(place(*rows[1])).IsEmpty()) << "frame " << frame;
    if (frame == 3) SavePictures("hud_rows_passing");
  }
  EXPECT_THAT(Ranking(), ElementsAre(first.back(), first.front()));
  // Having passed beside each other, the rows must end in one column again.
  EXPECT_EQ(place(*rows[0]).min.x, place(*rows[1]).min.x);
}

TEST_F(Hud, TheCountdownWarnsTurnsRedAndEndsTheBattle) {
  // Has to be stored before the game starts. The clock drops the fraction: 12.5 s reads 00:12, and
  // 2.2 s later about 10.3 s reads 00:10, which is also where the warning and the red begin.
  Preferences::Set("settings", R"({"DefeatTimeout": 12.5})");
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  const Text& clock = *Element("Defeat Timer")->GetInChildren<Text>();
  EXPECT_EQ(clock.GetText(), "00:12");
  EXPECT_EQ(clock.GetColor(), kWhite);

  RunSeconds(2.2);
  EXPECT_EQ(clock.GetText(), "00:10");
  EXPECT_EQ(clock.GetColor(), Color(1, 0, 0, 1));
  EXPECT_TRUE(Shows("10 secs left!"));
  EXPECT_EQ(Banner().Object().LocalScale().x, 1);
  SavePictures("hud_warning");

  // Fractions are cut off, so 59.9 reads 00:59, but a value within a hair of the next second
  // counts as that second: 59.9996 reads 01:00.
  for (const auto& [seconds, text] : {std::pair{180.0f, "03:00"}, {59.9f, "00:59"}, {59.9996f, "01:00"}}) {
    DefeatTimer::UpgradeTimerText(seconds);
    EXPECT_EQ(clock.GetText(), text);
  }
  ASSERT_TRUE(RunUntil([] { return !SessionController::IsRunning(); }, 11));
  EXPECT_FALSE(clock.Object().IsActiveInHierarchy());
}

TEST_F(Hud, ABannerReplacesTheOneBeforeItWhichNeverCompletes) {
  StartAtMenu();
  StartBattle();
  InGamePanel& panel = *InGamePanel::Active();
  int completed = 0;
  const Action count{panel, [&] { ++completed; }};
  // The early banner is replaced at two ages, 0.2 s and 0.8 s, to catch it in different phases.
  // Its completion must not run in either case, and a scale of exactly 1 shows that none of its
  // animation still acts on the new banner.
  for (const double age : {0.2, 0.8}) {
    panel.ShowInfo("Early", {}, count, false, 0.5f);
    RunSeconds(age);
    panel.ShowInfo("For ever", {}, count, true, 0.5f);
    RunSeconds(2);
    EXPECT_TRUE(Shows("For ever"));
    EXPECT_EQ(Banner().Object().LocalScale().x, 1);
  }
  EXPECT_EQ(completed, 0);

  // Left alone, a banner that does not stay completes once and goes. The lasting one it replaces
  // adds nothing to the count.
  panel.ShowInfo("Brief", {}, count, false, 0.5f);
  RunSeconds(1.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Shows("Brief"));
}

class GameOver : public GameTest {
 protected:
  /// Opens a panel of another set-up than the game's.
  GameOverPanel& OpenPanel(int diamonds, bool adsAvailable,
                           const std::function<void(GameOverPanel::Fields&)>& alter = {}) {
    StartAtMenu();
    Nav::Panel()->Close();
    SceneObject& root = AddElement(Nav::Panel()->Object(), "Panel");
    root.SetActive(false);
    GameOverPanel::Fields fields = content::LayOutGameOverPanel(root, adsAvailable);
    // Runs before the component receives the fields, so a test can swap parts that the panel will
    // then use from the start.
    if (alter) alter(fields);
    auto& panel = root.Add<GameOverPanel>(fields);
    panel.OpenPanel(std::make_shared<GameOverPanelParams>(false, diamonds, Action(panel, [this] { ++_completed; })));
    RunSeconds(0.3);
    return panel;
  }

  // Counts the runs of the panel's closing action. Tests compare it with 1, so finishing twice
  // fails as surely as not finishing.
  int _completed = 0;
};

TEST_F(GameOver, TheAdvertisingLayoutCanAlwaysBeRejectedAndPaysThePlainAmount) {
  const GameOverPanel& panel = OpenPanel(12, true);
  std::set<int> promised;
  for (int frame = 0; frame < 130; ++frame) {
    RunFrames();
    promised.insert(panel.ResultEarnedAmount());
  }
  // The offer moves through 2, 3 and 5 times the 12 diamonds. The set is sorted, so the order in
  // which the frames showed them does not matter.
  EXPECT_THAT(promised, ElementsAre(24, 36, 60));
  SavePictures("game_over_advertising");

  Tap("Watch");
  // Rejecting after a tap on "Watch" still pays the plain 12 and none of the multiples.
  Tap("Reject");
  RunSeconds(4);
  EXPECT_EQ(_completed, 1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 12);
}

TEST_F(GameOver, ThePlainLayoutNeedsNoneOfTheAdvertisingParts) {
  const GameOverPanel& panel = OpenPanel(12, false);
  EXPECT_FALSE(panel.Object().FindChild("With Advertising"));
  Tap("Claim");
  RunSeconds(4);
  EXPECT_EQ(_completed, 1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 12);
}

TEST_F(GameOver, WithoutFlyingPiecesThePanelStillPaysAndFinishes) {
  OpenPanel(12, false, [](GameOverPanel::Fields& fields) {
    fields.movingDiamond->Object().SetActive(false);
    // The replacement sits on an empty object, with a target but no pieces to send there. The
    // panel must not wait for an arrival that cannot happen.
    fields.movingDiamond = Scene::Create("Nothing").Add<MovingCoinAnimator>({.targetPosition = fields.currencyElement});
  });
  SavePictures("game_over_lost");
  Tap("Claim");
  // Read before any time has run: the payment is made at the claim, while the completion may
  // follow up to 1.1 s later.
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 12);
  RunSeconds(1.1);
  EXPECT_EQ(_completed, 1);
}

TEST_F(GameOver, NoRewardFinishesAtTheClaim) {
  // A balance other than zero shows whether the no-reward marker is ever added like an amount,
  // which would change the 5.
  Preferences::Set(StatKeys::kPlayerOutOfGameCurrency, 5);
  OpenPanel(GameOverPanelParams::kNoReward, false);
  EXPECT_FALSE(Shows("-1"));
  Tap("Claim");
  // No time is run after the tap, so with nothing to pay the panel must finish within it.
  EXPECT_EQ(_completed, 1);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 5);
}

}  // namespace
}  // namespace app_shell
