/*
 * Puts archers and targets at measured distances along x and follows each shot by the clock and by
 * the target's health. An arrow is a pooled object with a life of its own, so several tests change
 * the target or the archer while one is in flight. Because the pool hands the same object out
 * again, an old reference may come to mean a new unit, and the tests provoke just that.
 */
#include "battle/units/archer_behaviour.h"

#include "battle/units/placed_units_test.h"

namespace battle {
namespace {

using foundation::TalObjectPoolManager;

class ArcherTest : public PlacedUnitsTest {
 protected:
  /// On the open ground between the two rings.
  static constexpr Vec3 kPost{-5, 0, 0};

  static Ref<ArcherBehaviour> PlaceArcher() { return Place<ArcherBehaviour>(kPlayerId, kPost, UnitTypes::Archer); }
  static Ref<PusherBehaviour> PlaceEnemy(float distance) { return Place(kEnemyId, kPost + kRight * distance); }

  // Counts arrows through the pool, by the template they were spawned from, so those already given
  // back are left out.
  static std::vector<Ref<SceneObject>> Arrows(std::string_view kind = "Units/Arrow1") {
    return TalObjectPoolManager::GetSpawned(Resources::LoadTemplate(kind));
  }
  static void SetLevel(std::string_view key, int level) {
    game_data::StatHelper::GetStat(kPlayerId, key)->SetLevel(level);
  }
  void AwaitShot() {
    ASSERT_TRUE(RunUntil([] { return !Arrows().empty(); }, 2));
  }
};

TEST_F(ArcherTest, ShootsTheNearestEnemyDeadThenTheNextAndThenRests) {
  const auto archer = PlaceArcher();
  // The fellow is nearer than any enemy, and the farther enemy is placed before the nearer one.
  // Neither plain nearness nor the order of arrival would pick the right target.
  const auto fellow = Place(kPlayerId, kPost - 2.0f * kRight);
  const auto second = PlaceEnemy(8);
  const auto first = PlaceEnemy(5);
  const auto outOfRange = PlaceEnemy(11);

  AwaitShot();
  EXPECT_GT(archer->Object().Forward().x, 0.99f);
  RunSeconds(0.45);  // At half the range an arrow flies for half a second.
  // The arrow needs 0.5 seconds for 5 units, so it has not landed after 0.45 but has after 0.55,
  // taking 10 of 30.
  EXPECT_EQ(first->CurrentHealth(), 30);
  RunSeconds(0.1);
  EXPECT_EQ(first->CurrentHealth(), 20);

  ASSERT_TRUE(RunUntil([&] { return first->HasDied(); }, 3));
  EXPECT_EQ(second->CurrentHealth(), 30);
  ASSERT_TRUE(RunUntil([&] { return second->HasDied(); }, 5));
  RunSeconds(1.5);
  EXPECT_THAT(std::string(ClipOf(*archer)), testing::StartsWith("Idle"));
  EXPECT_TRUE(Arrows().empty());
  for (const auto& unit : {fellow, outOfRange}) EXPECT_EQ(unit->CurrentHealth(), 30);
}

TEST_F(ArcherTest, KeepsToATargetUntilItIsTwoBeyondItsRange) {
  const auto archer = PlaceArcher();
  const auto enemy = PlaceEnemy(9);
  AwaitShot();
  // The range is 10. At 10.4 a target already chosen is still shot at, and at 12.1 it is given up.
  enemy->Object().SetPosition(kPost + kRight * 10.4f);
  RunSeconds(1.2);
  EXPECT_EQ(enemy->CurrentHealth(), 20);
  enemy->Object().SetPosition(kPost + kRight * 12.1f);
  RunSeconds(2);
  EXPECT_EQ(enemy->CurrentHealth(), 20);
  EXPECT_FALSE(archer->IsAttacking());
}

TEST_F(ArcherTest, UpgradesQuickenTheDrawAndEarnFinerArrows) {
  SetLevel("ArcherFireRate", 11);
  SetLevel("ArcherAttackPower", 10);
  const auto archer = PlaceArcher();
  const auto enemy = PlaceEnemy(5);
  // The same factor of 1.5 raises the archer's share of the side's power and the speed of its
  // animation.
  EXPECT_FLOAT_EQ(Side(kPlayerId).TotalPower(), 28 * 1.5f);
  ASSERT_TRUE(RunUntil([&] { return archer->IsAttacking(); }, 1));
  EXPECT_FLOAT_EQ(archer->AnimController().Speed(), 1.5f);
  RunSeconds(0.65);
  EXPECT_EQ(Arrows("Units/Arrow2").size(), 1);
  RunSeconds(0.5);
  // One finer arrow takes 28 of the 30.
  EXPECT_EQ(enemy->CurrentHealth(), 2);
}

TEST_F(ArcherTest, ACarriedUnitTakesNoArrowAndIsForgottenOnceItIsFarAway) {
  const auto archer = PlaceArcher();
  const auto enemy = PlaceEnemy(5);
  AwaitShot();
  RunSeconds(0.45);  // The archer has no time to notice before the arrow arrives.
  ASSERT_TRUE(Hand(kEnemyId).TryCollect(*enemy));
  RunSeconds(0.4);
  // The new place is over 23 from the archer, well beyond the 12 at which a target is dropped.
  ASSERT_TRUE(Hand(kEnemyId).DropUnits({5, 0, 21}));
  RunSeconds(3);
  EXPECT_EQ(enemy->CurrentHealth(), 30);
  EXPECT_FALSE(archer->IsAttacking());
}

TEST_F(ArcherTest, NeverShootsAtWhatThePoolHasMadeOfAnEnemy) {
  const auto archer = PlaceArcher();
  // The dead enemy's object comes back once as the player's own unit within range, and once as an
  // enemy out of range.
  for (const auto& [id, place] : {std::pair(kPlayerId, kPost + kRight * 3.0f), std::pair(kEnemyId, Vec3(5, 0, 21))}) {
    const auto unit = PlaceEnemy(5);
    AwaitShot();
    unit->HandleDeath(true);
    RunFrames(2);
    // The test means something only if the pool returned the same object.
    ASSERT_EQ(Place(id, place), unit);
    RunSeconds(3);
    EXPECT_EQ(unit->CurrentHealth(), 30) << "Side " << id;
    EXPECT_FALSE(archer->IsAttacking());
  }
}

TEST_F(ArcherTest, HoldsFireInTheHandAndWatchesAgainWhereItLands) {
  const auto archer = PlaceArcher();
  const auto enemy = Place(kEnemyId, kAtNorthWall + Vec3(-3, 0, 6));
  ASSERT_TRUE(RunUntil([&] { return archer->IsAttacking(); }, 1));
  Hand().SetCollectorPosition(kAtNorthWall);
  ASSERT_TRUE(Hand().TryCollect(*archer));
  RunSeconds(2);
  EXPECT_EQ(enemy->CurrentHealth(), 30);

  ASSERT_TRUE(Hand().DropUnits(kAtNorthWall));
  EXPECT_TRUE(RunUntil([&] { return enemy->CurrentHealth() < 30; }, 3));
  // An archer put down beside a wall goes back to shooting and doesn't join as a pusher.
  EXPECT_TRUE(NorthWall().Pushers().empty());
}

TEST_F(ArcherTest, AnArrowOutlastsItsArcherHarmlesslyButNotItsLevel) {
  const auto archer = PlaceArcher();
  const auto enemy = PlaceEnemy(9);
  AwaitShot();
  archer->HandleDeath(true);
  RunFrames(2);
  // The same object is an archer again while the old arrow still flies, and that arrow must not
  // hurt the enemy.
  ASSERT_EQ(PlaceArcher(), archer);
  ASSERT_TRUE(RunUntil([] { return Arrows().empty(); }, 1));
  EXPECT_EQ(enemy->CurrentHealth(), 30);

  AwaitShot();
  const Ref<SceneObject> arrow = Arrows().front();
  UnloadLevel();
  EXPECT_FALSE(arrow);
  // Running on after the unload would bring out anything that still refers to the arrow or its
  // archer.
  RunSeconds(1);
}

}  // namespace
}  // namespace battle
