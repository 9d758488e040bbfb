/*
 * Follows single units through a life: placed, pushing, carried, squeezed, dead and back in the
 * pool. Units sense walls, castles and fellows through physics contacts and act on them at later
 * checks, so most tests place a unit, run a short time and then look. The pusher tests cover both
 * ways into a push, an explicit AddPusher and joining on contact. Whatever ends a push must also
 * clear what it set up, since the object will serve again.
 */
#include "battle/units/placed_units_test.h"
#include "battle/units/unit_color_changer.h"
#include "engine/time/time.h"

namespace battle {
namespace {

using testing::StartsWith;

using UnitTest = PlacedUnitsTest;
using PusherTest = PlacedUnitsTest;

TEST_F(UnitTest, DiesOnceLiesThereGreyAndReturnsToThePool) {
  const auto unit = Place(kPlayerId, kYard);
  int deaths = 0;
  unit->Died().Add(_shell, [&] { ++deaths; });

  // A unit starts with 30 health, so 29 leaves it alive and 1 more kills it. The calls that follow
  // find it dead and must not report a second death.
  unit->TakeDamage(29);
  EXPECT_TRUE(unit->IsAlive());
  unit->TakeDamage(1);
  unit->TakeDamage(50);
  unit->HandleDeath(true);
  unit->StopPushing();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(unit->CanTakeDamage());
  EXPECT_TRUE(Side(kPlayerId).OwnedUnits().empty());
  EXPECT_EQ(Side(kPlayerId).TotalPower(), 0);

  // The body lies for 2 seconds: it is still there after 1.9 and in the pool after 2.1.
  RunSeconds(1.9);
  EXPECT_EQ(ClipOf(*unit), "Death");
  EXPECT_NEAR(unit->ColorChanger().CurrentBodyColor().b, 0.5f, 1e-4f);
  EXPECT_FALSE(IsPooled(*unit));
  RunSeconds(0.2);
  EXPECT_TRUE(IsPooled(*unit));
}

TEST_F(UnitTest, AgesInRealTimeUnlessCarriedOrFreedFromIt) {
  const auto standing = Place(kPlayerId, kYard);
  const auto carried = Place(kPlayerId, kYard + kRight);
  const auto ageless = Place(kPlayerId, kYard - kRight);
  // The flag means freed from ageing, so false leaves the unit mortal and true makes it ageless.
  standing->ToggleLifetime(false);
  ageless->ToggleLifetime(true);
  // The slowed clock tells real time from game time: at 0.05, 40 seconds of game time would last
  // 800 real ones.
  Time::SetScale(0.05f);
  RunSeconds(1);
  ASSERT_TRUE(Hand().TryCollect(*carried));

  // A life lasts 40 seconds. With the first second this makes 39.9, and the next 0.2 goes past the
  // end.
  RunSeconds(38.9);
  EXPECT_TRUE(standing->IsAlive());
  RunSeconds(0.2);
  EXPECT_TRUE(standing->HasDied());
  EXPECT_TRUE(ageless->IsAlive());
  // Picked up after 1 second, the unit keeps its 39 for as long as it is carried, and goes on
  // ageing from there once dropped.
  EXPECT_NEAR(carried->RemainingLifeTime(), 39, 0.05f);

  ASSERT_TRUE(Hand().DropUnits(kYard));
  RunSeconds(1);
  EXPECT_NEAR(carried->RemainingLifeTime(), 38, 0.05f);
}

TEST_F(UnitTest, IsCrushedBetweenCastleAndWallUnlessSnatchedAway) {
  // This unit touches the castle alone, on the side away from the moving wall, and the next but
  // one touches the wall alone, beyond the castle's corner. One contact must not kill.
  const auto atCastle = Place(kPlayerId, kHome + Vec3(0, 0, -3));
  const Vec3 vice = kHome + Vec3(0, 0, 3);
  const auto atWall = Place(kPlayerId, vice + Vec3(7, 0, 0));
  const auto crushed = Place(kPlayerId, vice - kRight);
  const auto snatched = Place(kPlayerId, vice + kRight);
  // A unit that may join nobody feels for the castle and the wall alone.
  const auto crushedEnemy = Place(kEnemyId, vice - 3.0f * kRight);
  // The wall comes in from 9 to 4 from the castle's centre. The castle reaches out to 3, so a gap
  // of 1 is left for the units in the vice.
  NorthWall().SetSize(-5);

  // They have felt the squeeze by now, and would die at their next check.
  RunSeconds(0.3);
  ASSERT_TRUE(Hand().TryCollect(*snatched));
  RunSeconds(0.15);
  EXPECT_TRUE(IsPooled(*crushed));
  EXPECT_TRUE(IsPooled(*crushedEnemy));
  RunSeconds(1);
  for (const auto& unit : {snatched, atCastle, atWall}) EXPECT_TRUE(unit->IsAlive());
}

TEST_F(UnitTest, DiesWhenItLeavesItsOwnWallOnTheOutside) {
  const float wallZ = NorthWall().Center().z;
  const float enemyWallZ = Wall(kEnemyId, CardinalDirection::South).Center().z;
  struct Case {
    float fromZ;
    float toZ;
    bool dies;
  };
  for (const auto [fromZ, toZ, dies] :
       {Case{wallZ, wallZ - 2, false}, Case{wallZ, wallZ + 2, true}, Case{enemyWallZ, enemyWallZ - 2, false}}) {
    const auto unit = Place(kPlayerId, {6, 0, fromZ});
    // Without physics the unit stays exactly where it is put, even inside a wall.
    unit->TogglePhysic(false);
    // The unit has to be noticed in the wall first, as dying depends on leaving it and not on
    // merely standing outside.
    RunSeconds(0.1);
    unit->Object().SetPosition({6, 0, toZ});
    RunSeconds(0.1);
    EXPECT_EQ(unit->HasDied(), dies) << fromZ << " to " << toZ;
  }
}

TEST_F(UnitTest, EachLifeStartsClean) {
  const auto unit = Place(kPlayerId, kYard);
  int heard = 0;
  // These listeners belong to the first life. None of them may hear anything from the second.
  for (auto* event : {&unit->OnCollected(), &unit->OnDropped(), &unit->Died()}) event->Add(_shell, [&] { ++heard; });
  // From here to the death every lasting setting is changed, so each check in the second life has
  // something that could have been left behind.
  unit->ToggleIdlePusher(false);
  unit->ToggleLifetime(true);
  ASSERT_TRUE(Side(kPlayerId).Castle()->AddPusher(*unit, kHome + Vec3(4, 0, 0)));
  unit->ToggleModel(false);
  unit->Object().SetLocalScale(Vec3(0.3f));
  unit->TakeDamage(100);
  unit->HandleDeath(true);
  ASSERT_TRUE(RunUntil([&] { return IsPooled(*unit); }));
  // The first life may have raised events, so counting starts again once the unit is pooled.
  heard = 0;

  const Vec3 touchingTheWall = NorthWall().Center() + Vec3(6, 0, -1.1f);
  ASSERT_EQ(Place(kPlayerId, touchingTheWall), unit);
  // The unit touches its own wall, but the wall stands still, so it idles and ages by 1.5 of its
  // 40 seconds.
  RunSeconds(1.5);
  EXPECT_EQ(unit->CurrentHealth(), 30);
  EXPECT_NEAR(unit->RemainingLifeTime(), 38.5f, 0.05f);
  EXPECT_TRUE(unit->CanTakeDamage());
  EXPECT_TRUE(unit->AnimController().Object().IsActiveInHierarchy());
  EXPECT_EQ(unit->Object().World().scale, Vec3(1));
  EXPECT_EQ(unit->ColorChanger().CurrentBodyColor(), Side(kPlayerId).Color());
  EXPECT_THAT(std::string(ClipOf(*unit)), StartsWith("Idle"));
  EXPECT_FALSE(unit->Rigidbody().IsKinematic());
  EXPECT_FALSE(unit->Collider().IsTrigger());

  // Another unit sets the wall moving, and now the touching one joins by itself. That shows that
  // the idle pushing switched off in its first life is on again.
  NorthWall().IncreasePusherPower(*Place(kPlayerId, kYard));
  EXPECT_TRUE(RunUntil([&] { return unit->IsPushing(); }, 1));
  ASSERT_TRUE(Hand().TryCollect(*unit));
  unit->TakeDamage(100);
  EXPECT_EQ(heard, 0);
}

TEST_F(PusherTest, KeepsUpWithItsWallAndRestsWhenPickedUp) {
  const auto giant = Place(kPlayerId, kAtNorthWall - kForward, UnitTypes::Giant);
  ASSERT_TRUE(NorthWall().AddPusher(*giant, {}));
  RunSeconds(6);
  // The giant's centre trails the wall's centre by 0.5 plus its own radius, so it stays in contact
  // while the wall moves.
  EXPECT_NEAR(NorthWall().Center().z - giant->Position().z, 0.5f + giant->Collider().Radius(), 0.1f);
  EXPECT_GT(giant->Object().Forward().z, 0.99f);
  EXPECT_EQ(ClipOf(*giant), "Push");
  // The walking animation runs at twice the wall's speed, and has to return to 1 when the giant is
  // picked up.
  EXPECT_NEAR(giant->AnimController().Speed(), 2 * NorthWall().Motion(), 0.1f);

  ASSERT_TRUE(Hand().TryCollect(*giant));
  EXPECT_TRUE(NorthWall().Pushers().empty());
  EXPECT_EQ(giant->AnimController().Speed(), 1);
  EXPECT_EQ(giant->Rigidbody().Velocity(), Vec3(0));
}

TEST_F(PusherTest, APushThatWasCalledOffNeverBegins) {
  const Vec3 atCastle = kHome + Vec3(5, 0, 0);
  const auto stopped = Place(kPlayerId, kYard);
  const auto killed = Place(kPlayerId, kYard - 2.0f * kRight);
  const auto walking = Place(kPlayerId, atCastle + 2.0f * kRight);
  const auto carried = Place(kPlayerId, atCastle + 2.0f * kForward);
  for (const auto& unit : {stopped, killed}) ASSERT_TRUE(NorthWall().AddPusher(*unit, {}));
  for (const auto& unit : {walking, carried}) ASSERT_TRUE(Side(kPlayerId).Castle()->AddPusher(*unit, atCastle));

  // Every push is called off before a single frame has run, each in another way: death, removal by
  // the wall, or the hand.
  killed->TakeDamage(100);
  walking->TakeDamage(100);
  NorthWall().RemovePushers();
  ASSERT_TRUE(Hand().TryCollect(*carried));
  // A direct order to push must not rouse a dead unit either.
  killed->Push(kForward, true, NorthWall());
  RunSeconds(1);
  for (const auto& unit : {stopped, killed, walking, carried}) EXPECT_FALSE(unit->IsPushing());
  EXPECT_EQ(stopped->Position(), kYard);
  EXPECT_EQ(killed->Position(), kYard - 2.0f * kRight);
  EXPECT_LT(glm::distance(walking->Position(), atCastle + 2.0f * kRight), 0.01f);
  EXPECT_TRUE(Side(kPlayerId).Castle()->Pushers().empty());
}

TEST_F(PusherTest, FacesTheWayItWalksToItsPlaceAtTheCastle) {
  const auto unit = Place(kPlayerId, kHome + Vec3(0, 0, 7.5f));
  ASSERT_TRUE(Side(kPlayerId).Castle()->AddPusher(*unit, unit->Position()));
  RunSeconds(0.25);
  const Vec3 before = unit->Position();
  const float distance = glm::length(unit->Object().LocalPosition());
  RunFrames();
  EXPECT_GT(glm::dot(unit->Object().Forward(), Normalized(unit->Position() - before)), 0.99f);
  // The local position shrinks towards the unit's place at the castle. At a speed of 6 and 60
  // frames a second, one frame covers 0.1.
  EXPECT_NEAR(distance - glm::length(unit->Object().LocalPosition()), 6.0f / 60, 0.001f);
  EXPECT_TRUE(RunUntil([&] { return unit->IsPushing(); }, 1));
}

TEST_F(PusherTest, TurnsItsFigureToTheCameraWheneverItIsNotPushing) {
  const auto unit = Place(kPlayerId, kAtNorthWall - kForward);
  const SceneObject& figure = unit->AnimController().Object();
  const auto facesForward = [&] { return glm::dot(figure.Forward(), unit->Object().Forward()) > 0.999f; };
  RunSeconds(1);
  EXPECT_FALSE(facesForward());

  ASSERT_TRUE(NorthWall().AddPusher(*unit, {}));
  RunSeconds(1);
  EXPECT_TRUE(facesForward());

  NorthWall().RemovePushers();
  RunSeconds(1);
  EXPECT_FALSE(facesForward());
}

TEST_F(PusherTest, OnlyThePlayersIdlePushersJoinAWallAndOnlyAnOwnMovingOne) {
  // Puts a unit 1.02 from the wall's centre line, just in touch: on the inner side of its own
  // wall, on the outer side of another's.
  const auto beside = [](int id, int wallOwner, CardinalDirection direction, float along) {
    const CityWall& wall = Wall(wallOwner, direction);
    const float outside = id == wallOwner ? -1.0f : 1.0f;
    return Place(id, wall.Center() + wall.Object().Right() * along + wall.PushDirection() * outside * 1.02f);
  };
  const auto joins = beside(kPlayerId, kPlayerId, CardinalDirection::North, -6);
  const auto toldNotTo = beside(kPlayerId, kPlayerId, CardinalDirection::North, 6);
  const auto atStillWall = beside(kPlayerId, kPlayerId, CardinalDirection::South, 6);
  const auto atEnemyWall = beside(kPlayerId, kEnemyId, CardinalDirection::South, 6);
  const auto enemy = beside(kEnemyId, kEnemyId, CardinalDirection::South, -6);
  toldNotTo->ToggleIdlePusher(false);
  for (const auto& [id, direction] :
       {std::pair(kPlayerId, CardinalDirection::North), std::pair(kEnemyId, CardinalDirection::South)}) {
    // The extra unit gives the wall its power from beside the castle, so the wall moves without
    // anyone pushing nearby. The enemy's wall moves too, so standing still can't be why the enemy
    // unit stays idle.
    Wall(id, direction).IncreasePusherPower(*Place(id, Side(id).Object().Position() + Vec3(6, 0, 0)));
  }

  RunSeconds(1);
  EXPECT_EQ(joins->CurrentPushable(), Ref<IPushable>(NorthWall()));
  for (const auto& unit : {toldNotTo, atStillWall, atEnemyWall, enemy}) EXPECT_FALSE(unit->IsPushing());
}

TEST_F(PusherTest, JoinsAFellowThatPushesAWallUnlessItIsBoundForTheCastle) {
  const auto idle = Place(kPlayerId, kHome + Vec3(6, 0, 6.5f));
  const auto bound = Place(kPlayerId, kHome + Vec3(-6, 0, 6.5f));
  ASSERT_TRUE(Side(kPlayerId).Castle()->AddPusher(*bound, kHome + Vec3(-4, 0, 0)));
  // The walk brings the unit up to its fellow while it still belongs to the castle.
  bound->MoveTo(bound->Position() + kRight, {}, false, 0.01f);
  for (const auto& unit : {idle, bound}) {
    const auto fellow = Place(kPlayerId, unit->Position() + kRight * 0.9f);
    // With physics off the fellow is not shoved aside by the unit it meets.
    fellow->TogglePhysic(false);
    ASSERT_TRUE(NorthWall().AddPusher(*fellow, {}));
  }

  RunSeconds(0.5);
  EXPECT_EQ(idle->CurrentPushable(), Ref<IPushable>(NorthWall()));
  // The three are the two fellows and the idle unit. The one bound for the castle is not among
  // them.
  EXPECT_EQ(NorthWall().Pushers().size(), 3);
}

}  // namespace
}  // namespace battle
