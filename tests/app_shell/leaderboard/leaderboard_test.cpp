/*
 * Checks the league table: which standing it shows from the stored league and place, how a climb
 * moves the rows, and what is stored when. The fixture builds the real screen on a canvas and
 * reads titles, badges and rows from its objects as short strings, which the tests compare. A
 * showing goes through reset and update, and a climb is then played on top of it. First place in a
 * league counts as a finished climb, so the next showing opens the league after it.
 */
#include "content/screens/leaderboard.h"

#include <algorithm>

#include "app_shell/leaderboard/country_flags_container.h"
#include "app_shell/leaderboard/leaderboard_competitor_element.h"
#include "app_shell/leaderboard/leaderboard_competitors_frame.h"
#include "content/ui/kit.h"
#include "engine/scene/scene.h"
#include "engine/storage/asset_field.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "foundation/stats/player_stats.h"
#include "game_data/player/player_data.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace app_shell {
namespace {

using game_data::PlayerData;

class LeaderboardTest : public test_support::EngineTest {
 protected:
  LeaderboardTest() {
    _host.screen.size = {540, 960};
    foundation::PlayerStats::Initialize(PlayerData::Stats());
    SceneObject& canvas = Scene::Create("Canvas");
    canvas.Add<Canvas>();
    content::kit::AddBackdrop(canvas, content::palette::kBlue);
    _table = content::BuildLeaderboard(canvas);
    _frame = canvas.GetInChildren<LeaderboardCompetitorsFrame>();
    // Comes last, once the screen is built and the player's stats are ready to be read.
    _table->Initialize();
  }

  void ShowFrom(int league, int place) {
    PlayerData::SetLeaderboardLeagueIndex(league);
    PlayerData::SetLeaderboardPosition(place);
    // The reset has to come between storing and updating, so that the table drops what it showed
    // and starts from the new standing.
    _table->Reset();
    _table->UpdateLeaderboard();
  }

  std::string Title() const { return _table->Object().FindChild("Label")->Get<Text>()->GetText(); }

  /// A letter for each league: passed, current or locked.
  std::string Badges() const {
    // The ring is looked at first and outranks the trophy. "ppClllllll" is ten leagues with the
    // third as the current one.
    std::string letters;
    for (const SceneObject* badge : _table->Object().FindChild("Leagues")->Children()) {
      const char other = badge->FindChild("trophy")->IsActive() ? 'p' : 'l';
      letters += badge->FindChild("ring")->IsActive() ? 'C' : other;
    }
    return letters;
  }

  /// The places that show, from the top, with the player's in brackets. Every row must rest on a whole step.
  std::string Places() const {
    auto rows = _table->Object().GetAllInChildren<LeaderboardCompetitorElement>();
    std::ranges::sort(rows, std::greater(), [](const auto& row) { return row->Rectangle().AnchoredPosition().y; });
    std::string places;
    // Rows are expected at 111, 55.5, 0 and on down. A hidden row is checked for its place as
    // well, as the check comes before the skip; this is what finds a row left between two steps.
    for (float height = 111; const auto& row : rows) {
      EXPECT_NEAR(row->Rectangle().AnchoredPosition().y, height, 0.05f);
      height -= 55.5f;
      const Ref<Text> place = row->Object().FindChild("Content/Place")->Get<Text>();
      if (!place->IsActiveAndEnabled()) continue;
      const bool isYou = row->Object().FindChild("Content/Name")->Get<Text>()->GetText() == "YOU";
      places += isYou ? "[" + place->GetText() + "]" : place->GetText();
    }
    return places;
  }

  Ref<LeaderboardTableElement> _table;
  Ref<LeaderboardCompetitorsFrame> _frame;
};

TEST_F(LeaderboardTest, WithoutAClimbEveryShowingIsOneLeagueFurther) {
  _table->UpdateLeaderboard();
  EXPECT_EQ(Title(), "TIMBER LEAGUE");
  EXPECT_EQ(Places(), "#48#49[#50]#51#52");

  // Nobody climbs, so the stored place stays at 1 and each showing moves on: from index 0 to 1 and
  // then to 2, where the list starts around place 100 and not 50.
  _table->UpdateLeaderboard();
  _table->UpdateLeaderboard();
  EXPECT_EQ(Badges(), "ppClllllll");
  EXPECT_EQ(Places(), "#98#99[#100]#101#102");
  EXPECT_EQ(PlayerData::LeaderboardLeagueIndex(), 2);
  EXPECT_EQ(PlayerData::LeaderboardPosition(), 1);
  RunFrames();
  test_support::SavePicture("leaderboard");
}

TEST_F(LeaderboardTest, AStoredStandingOutsideTheListIsBroughtIntoIt) {
  const struct {
    int league;
    int place;
    int shownLeague;
    // A league beyond either end is brought to the nearest one. Place 1 below the last league
    // means a finished climb and opens a league at its starting place, hence #50 for -7; in the
    // last league it stays #1, and a place below 1 becomes 1 there.
    const char* places;
  } cases[]{{99, 80, 9, "#78#79[#80]#81#82"},
            {99, 1, 9, "[#1]#2#3#4"},
            {-1, 40, 0, "#38#39[#40]#41#42"},
            {-7, 1, 0, "#48#49[#50]#51#52"},
            {9, -3, 9, "[#1]#2#3#4"}};
  for (const auto& each : cases) {
    ShowFrom(each.league, each.place);
    EXPECT_EQ(PlayerData::LeaderboardLeagueIndex(), each.shownLeague) << each.league;
    // There is one letter for each league, so the position of the C is the league's index.
    EXPECT_EQ(Badges().find('C'), each.shownLeague) << each.league;
    EXPECT_EQ(Places(), each.places) << each.league;
  }
}

TEST_F(LeaderboardTest, AClimbEndsWithConsecutivePlacesAroundThePlayer) {
  const struct {
    int place;
    int progress;
    // The player ends at the place less the progress: 12 by 3 gives 9, and 900 by 899 gives 1. At
    // first place nobody is above, so one row stays without a place and four are left.
    const char* places;
  } cases[]{{12, 3, "#7#8[#9]#10#11"},    {12, 1, "#9#10[#11]#12#13"},   {12, 0, "#10#11[#12]#13#14"},
            {40, 5, "#33#34[#35]#36#37"}, {40, 23, "#15#16[#17]#18#19"}, {9, 7, "#1[#2]#3#4#5"},
            {2, 1, "[#1]#2#3#4"},         {900, 899, "[#1]#2#3#4"}};
  for (const auto& each : cases) {
    _frame->Reset();
    _frame->UpdateProgress(each.place, 0.5f, each.progress);
    _frame->ReorderCompetitors({});
    RunSeconds(1.6);
    EXPECT_EQ(Places(), each.places) << each.place << " by " << each.progress;
  }
}

TEST_F(LeaderboardTest, AClimbStopsAtFirstPlaceStoresItAndOpensTheNextLeague) {
  ShowFrom(0, 5);
  // About 0.74 seconds for the climb from place 5 to 1. The whole animation is expected to take
  // one second more, about 1.74.
  constexpr float kMovementTime = 0.5f + 3 * 1.5f / 19;
  EXPECT_FLOAT_EQ(_table->GetMovementTime(), kMovementTime);

  // One string for both callbacks checks their order and also that neither comes twice.
  std::string calls;
  _table->ProgressUpdateCompleted().Add(_table, [&] { calls += "ordered "; });
  _table->PlayUpdateAnimation({_table, [&] { calls += "done"; }});
  // The new place is stored as the climb starts, before a single frame has run, so leaving in the
  // middle loses nothing.
  EXPECT_EQ(PlayerData::LeaderboardPosition(), 1);
  const double start = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return calls == "ordered done"; }));
  EXPECT_NEAR(Time::Now() - start, kMovementTime + 1, 0.04);

  _table->Reset();
  _table->UpdateLeaderboard();
  EXPECT_EQ(Title(), "STONE LEAGUE");
}

TEST_F(LeaderboardTest, TheFirstOfTheLastLeagueHasNoClimbLeft) {
  ShowFrom(9, 1);
  bool isDone = false;
  _table->PlayUpdateAnimation({_table, [&] { isDone = true; }});
  // No frame has run since the call: with nothing to climb, the callback comes at once, and
  // whoever waits for it is not left hanging.
  EXPECT_TRUE(isDone);
  EXPECT_EQ(Badges(), "pppppppppC");
}

TEST_F(LeaderboardTest, ClosingInMidClimbLeavesTheNextShowingAtRest) {
  ShowFrom(3, 90);
  _table->PlayUpdateAnimation({});
  RunSeconds(0.8);
  ShowFrom(3, 60);
  // Long enough for anything left of the interrupted climb to move the rows away from place 60.
  RunSeconds(3);
  EXPECT_EQ(Places(), "#58#59[#60]#61#62");
}

TEST_F(LeaderboardTest, AnUnknownOrEmptyCountryGetsTheDefaultFlag) {
  const Asset<Sprite> world = Sprite::Load("flags/world");
  const CountryFlagsContainer flags(world, {{"de", Sprite::LoadFlag("de")}});
  // The flag is listed as "de" and asked for as "DE": case makes no difference.
  EXPECT_EQ(flags.GetFlag("DE"), Sprite::LoadFlag("de"));
  EXPECT_EQ(flags.GetFlag("row"), world);
  EXPECT_EQ(flags.GetFlag(""), world);
  // An empty code is reported in the log; the unknown "row" falls back to the default without that
  // message.
  EXPECT_EQ(CountLogged("Country Code is NULL or EMPTY!!!"), 1);
}

TEST_F(LeaderboardTest, AFileWithoutLeaguesIsRefused) {
  // Names and countries are filled in, so the empty list of leagues is the only reason to refuse
  // the file.
  EXPECT_THROW(ReadAssetText("file", R"({"leagues": [], "names": ["A"], "countries": ["de"]})", LeaderboardData::Read),
               AssetError);
}

}  // namespace
}  // namespace app_shell
