/*
 * Brings walls of three sides into contact and checks how the resulting fights start, grow, move
 * and end. The fixture counts starts and records walls taken out through the events of
 * CombatController, while the tests make contact either by resizing walls or by invoking EnemyHit
 * directly. Pushers then give each side its strength, Motion shows the balance, and Defeat takes a
 * side's walls out. The last test drives a CombatBehaviour by hand instead.
 */
#include <vector>

#include "battle/battle_test.h"
#include "battle/fights/combat_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"

namespace battle {
namespace {

using enum CardinalDirection;
using testing::ElementsAre;

/// Two opponents stand side by side north of the player, whose north wall is 48 long and faces both.
class FightTest : public BattleTest {
 protected:
  void SetUp() override {
    LoadLevel(R"({"environment": "Grass", "map": {"width": 100, "length": 100, "height": 40},
      "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -16]},
                {"id": 1, "king": "Bjorn", "color": "Red", "position": [-16, 16]},
                {"id": 2, "king": "Ankhu", "color": "Yellow", "position": [16, 16]}]})");
    StartEmptyBattle();
    for (const CardinalDirection side : {East, West}) Wall(kPlayerId, side).SetSize(15);
    RunFrames(20);
    // Listening starts after the settling frames, so _starts and _takenOut hold just what a test
    // itself causes.
    CombatController::CombatStarted().Add(_shell, [this] { ++_starts; });
    CombatController::CombatEnded().Add(_shell, [this](CityWall& wall) { _takenOut.push_back(&wall); });
  }

  /// Brings that opponent's south wall up against the player's north wall.
  void Engage(int id) {
    Wall(id, South).SetSize(Wall(id, South).GetDistance(Wall(kPlayerId, North)) - 0.9f);
    RunFrames(3);
  }

  int _starts = 0;
  std::vector<const CityWall*> _takenOut;
};

TEST(FightMotion, IsTheLeadForEachUnitOfLengthUnlessThereIsHardlyAny) {
  // The lead is divided by the length: (12 - 8) / 20 = 0.2. A lead of 0.05 would give 0.0025, yet
  // the result must be exactly zero.
  EXPECT_FLOAT_EQ(FightMotion(12, 8, 20), 0.2f);
  EXPECT_FLOAT_EQ(FightMotion(8, 12, 20), -0.2f);
  EXPECT_EQ(FightMotion(10.05f, 10, 20), 0);
}

TEST_F(FightTest, AThirdWallJoinsTheOtherSideAndTheFightOutlastsAllButItsLastEnemy) {
  const CityWall& north = Wall(kPlayerId, North);
  Engage(1);
  Engage(2);
  EXPECT_EQ(_starts, 2);
  EXPECT_EQ(std::ranges::count(_host.haptics.played, HapticKind::MediumImpact), 1) << "joining is not felt";

  PlacePushers(kPlayerId, North, 6);
  PlacePushers(1, South, 1);
  PlacePushers(2, South, 2);
  RunSeconds(0.3);
  // Six pushers against three over a joint length of 84 give 3 * 12 / 84 / 10, about 0.043. Both
  // opposing walls count in the strength and in the length.
  EXPECT_NEAR(north.Motion(), (6 - 1 - 2) * 12.0f / (48 + 18 + 18) / 10, 1e-5f);
  for (const int id : {1, 2}) EXPECT_EQ(Wall(id, South).Motion(), -north.Motion());

  // With side 1 gone its pusher and its 18 of length drop out of the sum, so the motion rises to 4
  // * 12 / 66 / 10, about 0.073.
  Side(1).Defeat();
  RunSeconds(0.3);
  EXPECT_NEAR(north.Motion(), (6 - 2) * 12.0f / (48 + 18) / 10, 1e-5f);

  Side(2).Defeat();
  EXPECT_FALSE(north.InCombat());
  EXPECT_THAT(_takenOut, ElementsAre(&Wall(1, South), &Wall(2, South)));
}

TEST_F(FightTest, ASideThatFallsWithWallsOnBothSidesOfAFightLeavesNeitherInIt) {
  // Through a chain of contacts, side 2 comes to attack with one wall and to defend with another.
  ActorController::EnemyHit().Invoke(Wall(kPlayerId, North), Wall(1, South));
  // Touching an enemy of the player's wall puts side 2's north wall on the player's side of the
  // fight; the next contact puts its south wall on the other.
  ActorController::EnemyHit().Invoke(Wall(2, North), Wall(1, South));
  ActorController::EnemyHit().Invoke(Wall(2, South), Wall(kPlayerId, North));
  Side(2).Defeat();
  EXPECT_THAT(_takenOut, ElementsAre(&Wall(2, North), &Wall(2, South)));
  EXPECT_TRUE(Wall(kPlayerId, North).InCombat() && Wall(1, South).InCombat());
}

TEST_F(FightTest, WallsThatBothFightAlreadyStartNothingAndAWinnerPushesOnByItself) {
  Engage(1);
  // This contact opens a second, separate fight. The next one links two walls that are both
  // fighting already, so the count stays at 2.
  ActorController::EnemyHit().Invoke(Wall(2, East), Wall(1, West));
  ActorController::EnemyHit().Invoke(Wall(kPlayerId, North), Wall(2, East));
  EXPECT_EQ(_starts, 2);

  PlacePushers(kPlayerId, North, 4);
  Side(1).Defeat();
  RunSeconds(0.3);
  EXPECT_FALSE(Wall(2, East).InCombat());
  EXPECT_NEAR(Wall(kPlayerId, North).Motion(), 4 * 12.0f / 48 / 10, 1e-5f);
}

TEST_F(FightTest, AReusedFightStartsAtRest) {
  CityWall& north = Wall(kPlayerId, North);
  PlacePushers(kPlayerId, North, 6);
  CombatBehaviour fight;
  fight.Initialize(north, Wall(1, South));
  fight.TakeTurn();
  fight.OnUpdate();
  ASSERT_GT(north.Motion(), 0);

  fight.Dispose();
  fight.Initialize(north, Wall(1, South));
  // TakeTurn is left out this time, so any motion seen here could come only from the fight before
  // Dispose.
  fight.OnUpdate();
  EXPECT_EQ(north.Motion(), 0);
}

}  // namespace
}  // namespace battle
