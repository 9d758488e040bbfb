/*
 * Checks the forecast of when a castle gets crushed, first as plain arithmetic and then against a
 * real battle. Distance and inward speed give the seconds left, and these together with the
 * previous state decide whether a warning shows. The last test compares the forecast with the
 * measured time to defeat.
 */
#include "battle/territory/wall_danger.h"

#include <limits>

#include "battle/battle_test.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"

namespace battle {
namespace {

using enum CardinalDirection;

constexpr float kNever = std::numeric_limits<float>::infinity();

TEST(WallDanger, TheSecondsLeftAreTheDistanceOverTheInwardSpeed) {
  struct Case {
    float distance;
    float inwardSpeed;
    float seconds;
  };
  // A wall 3 away at 0.6 has 5 seconds left. One already past the castle's edge gives 0 and not a
  // negative time, and one that stands or goes outward gives infinity.
  for (const Case& each : {Case{3, 0.6f, 5}, {0.5f, 0.1f, 5}, {-0.2f, 0.5f, 0}, {4, 0, kNever}, {4, -0.3f, kNever}}) {
    EXPECT_FLOAT_EQ(SecondsToCrush(each.distance, each.inwardSpeed), each.seconds)
        << each.distance << " at " << each.inwardSpeed;
  }
}

TEST(WallDanger, AWarningBeginsFiveSecondsAheadAndEndsWithTimeToSpare) {
  struct Case {
    float secondsLeft;
    bool wasInDanger;
    bool isInDanger;
  };
  // A warning starts at 5 seconds but lasts until about 7, so a value wavering around 5 doesn't
  // switch it on and off.
  for (const Case& each : {Case{0, false, true},
                           {5, false, true},
                           {5.1f, false, false},
                           {6.9f, true, true},
                           {7.1f, true, false},
                           {kNever, true, false}}) {
    EXPECT_EQ(IsInDanger(each.secondsLeft, each.wasInDanger), each.isInDanger)
        << each.secondsLeft << (each.wasInDanger ? " after a warning" : "");
  }
}

class WallDangerTest : public BattleTest {};

TEST_F(WallDangerTest, TheSecondsLeftForeseeWhenAWallPushedInCrushesItsCastle) {
  StartEmptyBattle();
  const CityWall& north = Wall(kPlayerId, North);
  CityWall& enemy = Wall(1, South);
  // Stopping 0.9 short of the other wall is close enough for the fight to begin.
  enemy.SetSize(enemy.GetDistance(north) - 0.9f);
  ASSERT_TRUE(RunUntil([&] { return north.InCombat(); }));
  RunSeconds(0.3);
  EXPECT_EQ(InwardSpeed(north), 0) << "in a fight that stands";
  PlacePushers(kPlayerId, North, 2);
  RunSeconds(0.3);
  EXPECT_EQ(InwardSpeed(north), 0) << "going outward";

  // Twelve pushers against two turn the wall inward, and the second's wait lets its speed settle,
  // as the forecast assumes a constant one.
  PlacePushers(1, South, 12);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(InwardSpeed(north), -north.Motion());
  const float foreseen = SecondsToCrush(DistanceToCastle(north, *Side(kPlayerId).Castle()), InwardSpeed(north));
  // This also rejects infinity, and it keeps the forecast within the 60 seconds allowed for the
  // defeat.
  ASSERT_LT(foreseen, 60);
  const float start = SessionController::SessionTotalTime();
  ASSERT_TRUE(RunUntil([] { return Side(kPlayerId).IsDefeated(); }, 60));
  // The castle's trigger sees the wall at the end of a physics step.
  EXPECT_NEAR(SessionController::SessionTotalTime() - start, foreseen, 0.05f);
}

}  // namespace
}  // namespace battle
