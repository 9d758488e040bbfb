/*
 * Plays battles through the finger and the frame loop and checks how they open, move, time out and
 * end. A test loads a level or takes the default one, starts the battle, places units or resizes
 * walls, then lets time run and reads the walls, the castles, the scoreboard and what the shell
 * was told. The result arrives in _won, which stays empty until the battle is decided:
 * EXPECT_FALSE(_won) therefore means undecided, while EXPECT_EQ(_won, false) means lost.
 */
#include <vector>

#include "battle/battle_test.h"
#include "battle/camera/camera_controller.h"
#include "battle/session/scoreboard.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/time/time.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/game_config.h"
#include "game_data/upgrades/upgrade_tables.h"
#include "support/allocations.h"
#include "support/pictures.h"
#include "support/remote_settings.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::StatHelper;
using game_data::UnitTypes;
using SessionTest = BattleTest;

float Z(const Component& component) { return component.Object().Position().z; }

TEST_F(SessionTest, AFingerSweepsUnitsToAWallAndPushesItIntoTheEnemysCastle) {
  LoadLevel();
  test_support::SavePicture("battle_top_view");
  StartEmptyBattle();
  const auto giants = SpawnUnits(kPlayerId, 5, {0, 0, -21.5f}, UnitTypes::Giant);
  PlacePushers(1, South, 2);
  RunSeconds(1);
  test_support::SavePicture("battle_castle_view");
  CityWall& wall = Wall(kPlayerId, North);
  const CityWall& enemyWall = Wall(1, South);

  Sweep(giants);
  DropAt(wall.Center() - kForward * 1.5f);
  ASSERT_EQ(wall.Pushers().size(), 5U);
  // Read once all five giants are at the wall, and used again for the fight below, so no giant may
  // leave in between.
  const float power = wall.PusherPower();
  float from = Z(wall);
  RunSeconds(2);
  // A free wall moves at a tenth of power / 18, with that quotient capped at 6. A power of 90
  // gives 0.5 a second, so 1 in two seconds; from 108 upwards the cap holds it to 1.2.
  EXPECT_NEAR(Z(wall) - from, 2 * std::min(power / 18, 6.0f) / 10, 0.02f);

  ASSERT_TRUE(RunUntil([&] { return wall.InCombat() && enemyWall.InCombat(); }, 40));
  RunSeconds(0.5);
  test_support::SavePicture("battle_fight");
  from = Z(enemyWall);
  RunSeconds(2);
  // When two walls meet, the difference of their powers counts and the divisor doubles: 90 against
  // 18 leaves 72 / 36 = 2, or 0.2 a second. The enemy's wall gains z, so it is giving ground.
  EXPECT_NEAR(Z(enemyWall) - from, 2 * std::min((power - enemyWall.PusherPower()) / 36, 6.0f) / 10, 0.02f);

  ASSERT_TRUE(RunUntil([&] { return _won.has_value(); }, 60));
  EXPECT_EQ(_won, true);
  EXPECT_TRUE(Side(1).Castle()->IsConquered());
  EXPECT_FALSE(wall.InCombat());
  RunSeconds(1.5);
  EXPECT_EQ(CameraController::CurrentCamera(), CameraController::GetCamera(CameraType::DestroyCamera));
}

TEST_F(SessionTest, TheWeakerPlayerIsPushedIntoTheirOwnCastleAndLoses) {
  StartEmptyBattle();
  const auto grunts = SpawnUnits(kPlayerId, 2, {0, 0, -21.5f});
  PlacePushers(1, South, 6, UnitTypes::Giant);
  RunSeconds(1);
  Sweep(grunts);
  DropAt(Wall(kPlayerId, North).Center() - kForward * 1.5f);

  ASSERT_TRUE(RunUntil([&] { return _won.has_value(); }, 90));
  EXPECT_EQ(_won, false);
  EXPECT_TRUE(Side(kPlayerId).Castle()->IsConquered());
  EXPECT_FALSE(Side(1).IsDefeated());
}

TEST_F(SessionTest, AFingerPushesTheCastleAcrossItsYardAndCrushesAUnitAgainstTheWall) {
  StartEmptyBattle();
  const CastleBehaviour& castle = *Side(kPlayerId).Castle();
  const Vec3 home = castle.Object().Position();
  const auto bystander = SpawnUnits(kPlayerId, 1, home + Vec3(2, 0, 4.7f));
  const auto grunts = SpawnUnits(kPlayerId, 2, home + Vec3(6, 0, -6));
  RunSeconds(1);
  Sweep(grunts);
  // Units dropped on the south side push the castle north, towards the bystander that stands 4.7
  // ahead of its centre.
  DropAt(home - kForward * 4.0f);
  ASSERT_EQ(castle.GetWallByDirection(South)->ActivePusherCount(), 2);

  const float from = Z(castle);
  RunSeconds(2);
  EXPECT_NEAR(Z(castle) - from, 2 * 0.4f, 0.02f);

  std::optional<Vec3> diedAt;
  // The place is noted in the handler because the unit's object is switched off within two frames
  // of its death.
  bystander.front()->Died().Add(_shell, [&](UnitBehaviour& unit) { diedAt = unit.Position(); });
  ASSERT_TRUE(RunUntil([&] { return diedAt.has_value(); }, 15));
  EXPECT_TRUE(diedAt && Side(kPlayerId).WallController()->Contains(*diedAt)) << "it was not shoved through the wall";
  RunFrames(2);
  EXPECT_FALSE(bystander.front()->Object().IsActiveInHierarchy()) << "a crushed unit leaves no corpse";

  // At 0.4 a second the way of 5.4 takes 13.5 seconds, so the castle needs this time after the
  // crush to reach its stop.
  RunSeconds(5);
  EXPECT_NEAR(Z(castle) - home.z, 5.4f, 0.02f);
  EXPECT_FALSE(_won) << "the castle stops short of its own wall";
}

TEST_F(SessionTest, PausedTurnsLeaveTheTimerRunningAndResumeAsOneLoop) {
  StartEmptyBattle();
  SessionController& session = *_shell->level->GetInChildren<SessionController>();
  int turns = 0;
  Scoreboard::ScoreboardChanged().Add(_shell, [&] { ++turns; });
  session.PauseTurn();
  RunSeconds(2);
  EXPECT_EQ(turns, 0);
  const float timeLeft = session.DefeatTime();
  EXPECT_NEAR(timeLeft, game_data::GameConfig::DefeatTimeout() - 2, 0.05f);

  // With the timer off the time left must not change at all, which is why it is compared exactly
  // further down.
  SessionController::SetDefeatTimerEnabled(false);
  session.StartTurn();
  // A second start must not add a second loop. With a turn every 0.2 seconds one loop makes about
  // 10 turns in two seconds, and two would make about 20.
  session.StartTurn();
  RunSeconds(2);
  EXPECT_NEAR(turns, 10, 1);
  EXPECT_EQ(session.DefeatTime(), timeLeft);
}

TEST_F(SessionTest, TheTimerDefeatsTheSmallestSideAndItsBonusIsPaidOnce) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  // Side 1 keeps its size and is the smallest, the player comes next and side 2 is the largest. So
  // side 1 falls at the first timeout and the player at the second.
  Wall(kPlayerId, South).SetSize(1);
  Wall(2, South).SetSize(2);
  const float timeout = game_data::GameConfig::DefeatTimeout();

  RunSeconds(timeout - 0.5);
  EXPECT_TRUE(_shell->showsDefeatTimer);
  EXPECT_NEAR(_shell->defeatTime, 0.5, 0.1);
  const float gold = StatHelper::GetCurrency(kPlayerId);
  ASSERT_TRUE(RunUntil([&] { return Side(1).IsDefeated(); }, 1));
  // The side has fallen already, so conquering its castle once more must not pay the bonus again.
  Side(1).Castle()->Conquer();
  const float bonus = StatHelper::GetStat(kPlayerId, game_data::UpgradeKeys::kGoldArea)->Value();
  // The tolerance of one base income allows for ordinary gold that is paid while the test waits
  // for the fall.
  EXPECT_NEAR(StatHelper::GetCurrency(kPlayerId) - gold, bonus, BaseIncome(0));
  EXPECT_EQ(_shell->defeatTime, timeout);
  EXPECT_FALSE(_won);

  RunSeconds(timeout + 0.5);
  EXPECT_EQ(_won, false) << "the player is the smaller of the two that are left";
  EXPECT_FALSE(_shell->showsDefeatTimer);
}

// The parameter is the number as it is written in the JSON, so that the log message can be
// compared with the same text.
class ServedTimeout : public SessionTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(ServedTimeout, GivesWayToTheBuiltInOneUnlessItIsAPositiveNumber) {
  constexpr float kBuiltIn = 180;
  // This comes before the level is loaded, so that the battle begins with the served value. The
  // doubled braces are fmt's escape: "-30" is sent as {"DefeatTimeout": -30}.
  test_support::DeliverRemoteSettings(fmt::format(R"({{"DefeatTimeout": {}}})", GetParam()));
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  RunSeconds(1);
  const bool isPositive = GetParam() == "0.1";
  EXPECT_EQ(std::ranges::any_of(SessionController::Actors(), &ActorController::IsDefeated), isPositive);
  if (!isPositive) {
    EXPECT_NEAR(_shell->defeatTime, kBuiltIn - 1, 0.05f);
    EXPECT_GE(CountLogged(fmt::format("DefeatTimeout of {} is not a positive number", GetParam())), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, ServedTimeout, testing::Values("0", "-30", "0.1"));

TEST_F(SessionTest, OfEquallySmallSidesTheLastThatStandsLoses) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  Wall(2, South).SetSize(1);
  // Longer than a turn of 0.2 seconds, so that the scoreboard has taken in the new size of the
  // wall.
  RunSeconds(0.3);
  const Scoreboard& board = SessionController::Scoreboard();
  EXPECT_THAT(board.OrderedActors(), testing::ElementsAre(&Side(2), &Side(kPlayerId), &Side(1)));
  EXPECT_EQ(board.Loser(), &Side(1));
  Side(1).Defeat();
  EXPECT_EQ(board.Loser(), &Side(kPlayerId));
}

TEST_F(SessionTest, TheTutorialHasNoFadeAndNoTimer) {
  _shell->isTutorial = true;
  StartEmptyBattle();
  RunSeconds(2);
  EXPECT_FALSE(_shell->showsBattlePanel);
  EXPECT_FALSE(_shell->showsDefeatTimer);
  EXPECT_EQ(_shell->defeatTime, game_data::GameConfig::DefeatTimeout());
}

TEST_F(SessionTest, StartingAgainDuringABattleKeepsItsGoldAndUpgrades) {
  StartBattle();
  StatHelper::SetCurrency(kPlayerId, 77);
  const auto stat = StatHelper::GetStat(kPlayerId, "GruntPushPower");
  SessionController::StartSession();
  EXPECT_EQ(StatHelper::GetCurrency(kPlayerId), 77);
  EXPECT_TRUE(stat);
}

TEST_F(SessionTest, ABattleThatEndsDuringItsIntroductionNeverOpens) {
  int openings = 0;
  // The subscription belongs to the shell and not to the level, so it outlives the reloads and one
  // counter serves all four rounds.
  SessionController::SessionStarted().Add(_shell, [&] { ++openings; });
  for (const double seconds : {0.0, 0.15, 1.0, 2.25}) {
    LoadLevel();
    SessionController::StartSession();
    RunSeconds(seconds);
    SessionController::EndSession(false);
    // Leaves time for an opening that was already under way when the session ended, which would
    // show in the counter.
    RunSeconds(3);
    EXPECT_EQ(openings, 0) << seconds;
    EXPECT_FALSE(_shell->showsDefeatTimer);
    UnloadLevel();
  }
}

TEST_F(SessionTest, ABattleThatHasSettledAllocatesNothingButItsSaves) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  constexpr double kSettling = 60;
  constexpr int kSeconds = 20;
  // The stats are saved every 15 seconds, and that may allocate.
  constexpr int kSaves = 2;
  StartBattle();
  // One wall on the move, while the castle's units come, wait and die of age.
  PlacePushers(kPlayerId, North, 4);
  RunSeconds(kSettling);

  std::vector<int> framesThatAllocated;
  // What the test's speaker notes is the test's memory, not the battle's.
  _host.speaker.played.reserve(_host.speaker.played.size() + kSeconds * 100);
  for (int frame = 0; frame < kSeconds * Time::TargetFrameRate(); ++frame) {
    const size_t before = test_support::AllocationCount();
    RunFrames(1);
    // The vector may allocate as it grows, but it does so after this comparison and before the
    // next count is taken, so the test does not report itself.
    if (test_support::AllocationCount() != before) framesThatAllocated.push_back(frame);
  }
  // Saves that are 15 seconds apart can fall into a span of 20 seconds twice at most.
  EXPECT_LE(framesThatAllocated.size(), kSaves) << testing::PrintToString(framesThatAllocated);
}

}  // namespace
}  // namespace battle
