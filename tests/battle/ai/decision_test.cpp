/*
 * Checks how an opponent rates the field and how those ratings become its policy. The weighing
 * functions and the policy table's reader are tested on their own, then a fixture starts an
 * opponent with a given temperament, changes walls, units or fights, and either calls Decide() or
 * lets time pass. Ratings, named walls and the order of the rules are results of the latest
 * decision, so they are read after it. A running plan holds back a change of policy, which is why
 * some tests finish the plan before deciding again.
 */
#include <cmath>
#include <memory>

#include "battle/ai/opponent_test.h"
#include "battle/ai/state_behaviours.h"
#include "battle/ai/state_change_controllers.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "engine/animation/animator.h"
#include "engine/storage/asset_field.h"

namespace battle {
namespace {

using enum CardinalDirection;
using enum StateTypes;
using testing::ElementsAre;
using testing::IsEmpty;

// Attack is the ratio of the two numbers, capped at 1, and a second number of 0 also gives 1.
// Expand and Farm fall in a straight line: 1 - 400 / 1600 = 0.75. Flee falls with the square: 1 -
// (10 / 20)² = 0.75. AddBuffer adds a share of what is left up to 1: 0.6 + 0.4 * 0.5 = 0.8.
TEST(PolicyRules, WeighTheSituation) {
  const struct {
    float (*rule)(float, float);
    float first;
    float second;
    float weight;
  } cases[] = {
      {AttackWeight, 30, 60, 0.5f},  {AttackWeight, 60, 60, 1},     {AttackWeight, 90, 60, 1},
      {AttackWeight, 12, 0, 1},      {AttackWeight, 0, 12, 0},      {ExpandWeight, 400, 1600, 0.75f},
      {ExpandWeight, 1600, 1600, 0}, {FarmWeight, 25, 50, 0.5f},    {FarmWeight, 60, 50, 0},
      {FleeWeight, 10, 20, 0.75f},   {FleeWeight, 0, 20, 1},        {FleeWeight, 25, 20, 0},
      {AddBuffer, 0, 0.5f, 0.5f},    {AddBuffer, 0.6f, 0.5f, 0.8f}, {AddBuffer, 0.6f, 0, 0.6f},
  };
  for (const auto& [rule, first, second, weight] : cases) {
    EXPECT_FLOAT_EQ(rule(first, second), weight) << first << ", " << second;
  }
}

// The error has to name the place in the table: the row when it is absent, the row and field when
// a number is too large.
TEST(PolicyTable, IsRefusedForAMissingRowOrAWeightOutOfRange) {
  for (const auto& [text, field] : {std::pair{"{}", "Attack"}, {R"({"Attack": {"attack": 11}})", "Attack.attack"}}) {
    EXPECT_THAT([&] { ReadAssetText("policies.json", text, ReadPolicies); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(field)));
  }
}

class DecisionTest : public OpponentTest {
 protected:
  void StartAs(StateTypes policy, float weight) {
    StartWith([&](AiController::Fields& fields) {
      fields.temperament.initialPolicy = policy;
      fields.temperament.policyWeight = weight;
    });
  }

  // Reads the rules in the order the decision controller holds them, best first once a decision
  // has sorted them.
  static std::vector<StateTypes> Ranking() {
    std::vector<StateTypes> ranking;
    for (const auto& rule : Ai().DecisionController().States()) ranking.push_back(rule->Type());
    return ranking;
  }

  static std::vector<CardinalDirection> WallsNamedBy(StateTypes policy) {
    std::vector<CardinalDirection> sides;
    for (const auto& wall : Rule(policy).GetCalculatedWalls()) sides.push_back(wall->CardinalDirection());
    return sides;
  }

  // Counts decisions through a line in the log, so the timing tests depend on that line being
  // written once for each decision and on its exact wording.
  int Decisions() const { return CountLogged("Closest actor is null"); }
};

// One recruit against four units gives Attack 1 / 4, and Upgrade gets half of the 0.8 set at the
// start. Farm's 0.5 is the highest of the ratings checked here, so it replaces the initial policy.
TEST_F(DecisionTest, RulesRateTheFieldAndTheBestOneSetsThePolicy) {
  StartAs(Upgrade, 0.8f);
  Wall(0, North).SetSize(6);
  SpawnUnits(0, 4, {0, 0, -38});
  RunSeconds(3.3);
  Recruit(1);
  Ai().Decide();
  EXPECT_FLOAT_EQ(Rule(Attack).TransitionWeight(), 0.25f);
  EXPECT_NEAR(Rule(Expand).TransitionWeight(), 1 - 18.0f / 24, 1e-3f);
  EXPECT_NEAR(Rule(Farm).TransitionWeight(), 0.5f, 1e-3f);
  EXPECT_EQ(Rule(Flee).TransitionWeight(), 0);
  EXPECT_FLOAT_EQ(Rule(Upgrade).TransitionWeight(), 0.4f);
  EXPECT_THAT(WallsNamedBy(Attack), ElementsAre(South));
  EXPECT_THAT(WallsNamedBy(Farm), ElementsAre(North));
  EXPECT_EQ(Ai().CurrentPolicy(), Farm);
  EXPECT_EQ(State(Farm).Weight(), 7);

  // Now as strong as the player, but the hand is still at work.
  Recruit(3);
  Ai().Decide();
  EXPECT_EQ(Ai().CurrentPolicy(), Farm);
  FinishPlan();
  Ai().Decide();
  // With four units on both sides Attack is rated 1, but it takes over only now that the plan is
  // finished. The change also frees the unit that was at work for Farm, so all four wait to be
  // assigned.
  EXPECT_EQ(Ai().CurrentPolicy(), Attack);
  EXPECT_EQ(Ai().UnassignedUnits().size(), 4);
  FinishPlan();
  Ai().Decide();
  // Deciding for the same policy again neither frees the units nor starts another plan.
  EXPECT_EQ(Ai().AssignedUnits().size(), 4);
  EXPECT_FALSE(Ai().IsExecutionStarted());
}

// NaN compares false with every number, so a plain comparison would give it no definite place in
// the ranking. The test fixes that place as the last one, and expects rules of equal weight to
// keep the order they had before the decision.
TEST_F(DecisionTest, AWeightThatIsNoNumberRanksLastAndEqualWeightsKeepTheirOrder) {
  StartAs(Attack, 1);
  Ai().Decide();
  ASSERT_TRUE(std::isnan(Rule(Attack).TransitionWeight()));
  EXPECT_THAT(Ranking(), ElementsAre(Farm, Expand, Flee, Upgrade, SuperAttack, Attack));

  // Flee overtakes Expand in a fight, and stays ahead of it when both are back at 0.
  Ai().AddCombatWall(Wall(1, South));
  Ai().Decide();
  Ai().RemoveCombatWall(Wall(1, South));
  Ai().Decide();
  EXPECT_THAT(Ranking(), ElementsAre(Farm, Flee, Expand, Upgrade, SuperAttack, Attack));
}

// South at 10 gives 1 - (10 / 20)² = 0.75, while West at 10.6 would give about 0.72. The nearer
// wall therefore sets the weight, and it is also named first.
TEST_F(DecisionTest, FleeNamesTheSecondWallOnlyWhileThatIsAboutAsNear) {
  StartAs(SuperAttack, 0.6f);
  Ai().Decide();
  EXPECT_FLOAT_EQ(Rule(SuperAttack).TransitionWeight(), 0.3f);
  EXPECT_THAT(WallsNamedBy(Flee), IsEmpty());

  StartFight(West, 10.6f);
  StartFight(South, 10);
  Ai().Decide();
  EXPECT_NEAR(Rule(Flee).TransitionWeight(), 0.75f, 1e-3f);
  EXPECT_THAT(WallsNamedBy(Flee), ElementsAre(South, West));
  EXPECT_EQ(Ai().CurrentPolicy(), SuperAttack);

  // West no longer counts as about as near, so it drops out although its fight goes on.
  Wall(1, West).SetSize(0.55f);
  Ai().Decide();
  EXPECT_THAT(WallsNamedBy(Flee), ElementsAre(South));
}

// The first decision falls between 0.9 and 1.1 seconds, the second between 3.3 and 3.7. The gap is
// thus at least 2.2 seconds, which shows that an interval of 0.295 is not a number of seconds to
// wait.
TEST_F(DecisionTest, DecidesAfterASecondAndThenByOneFrameTimeForEachTurn) {
  StartWith([](AiController::Fields& fields) { fields.temperament.responseInterval = 0.295f; });
  RunSeconds(0.9);
  EXPECT_EQ(Decisions(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(Decisions(), 1);
  RunSeconds(2.2);
  EXPECT_EQ(Decisions(), 1);
  RunSeconds(0.4);
  EXPECT_EQ(Decisions(), 2);
}

// Fights are counted by the opponent's own walls, so a second enemy at the same wall leaves the
// count at 1.
TEST_F(DecisionTest, CountsItsWallsInAFightAndCalmsDownWhenAnyFightEnds) {
  StartAs(Expand, 0);
  StartFight(South);
  // One wall meets a second enemy.
  Wall(1, South).WallHit().Invoke(Wall(1, South), Wall(0, North));
  EXPECT_EQ(Ai().ActiveCombatCount(), 1);
  StartFight(West, 12);
  EXPECT_EQ(Ai().ActiveCombatCount(), 2);
  EXPECT_EQ(Ai().CollectorSpeed(), 20);
  EXPECT_EQ(Ai().ResponseInterval(), 0.2f);

  Recruit(2);
  Ai().Decide();
  FinishPlan();
  ASSERT_FALSE(Ai().AssignedUnits().empty());
  // This ends the fight in the West while the one in the South goes on. The count falls to 1, yet
  // speed and interval return to their calm values and the assigned units are let go.
  Side(2).Defeat();
  EXPECT_EQ(Ai().ActiveCombatCount(), 1);
  EXPECT_EQ(Ai().CollectorSpeed(), 15);
  EXPECT_EQ(Ai().ResponseInterval(), kNever);
  EXPECT_THAT(Ai().AssignedUnits(), IsEmpty());
}

TEST_F(DecisionTest, ShopsOnlyWithTheGoldForAnArcher) {
  StartAs(Expand, 0);
  RunSeconds(1.1);
  Spawner(1).ToggleAutoSpawnRoutines(true);
  const auto timesItPays = [](float gold) {
    int payments = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
      // The purse is filled again before each attempt, so an earlier purchase can't make a later
      // one unaffordable.
      Ai().EconomyController()->SetCurrencyAmount(gold);
      Ai().TryPurchase();
      payments += Ai().EconomyController()->CurrencyAmount() < gold ? 1 : 0;
    }
    return payments;
  };
  EXPECT_EQ(timesItPays(29), 0);
  // Buying is left to chance even with plenty of gold. The bounds are wide around half of the 40
  // attempts so that an unlucky run doesn't fail the test.
  EXPECT_THAT(timesItPays(1000), testing::AllOf(testing::Ge(10), testing::Le(30)));
  EXPECT_FALSE(Ai().OwnedUnits().empty());
}

TEST_F(DecisionTest, ADefeatedOpponentLeavesTheFieldAndDecidesNoMore) {
  StartAs(Expand, 0);
  const auto units = Recruit(3);
  Ai().Decide();
  // Waits until the hand carries something, so that the defeat comes in the middle of a plan.
  ASSERT_TRUE(RunUntil([] { return !Hand().IsEmpty(); }));
  const int decisions = Decisions();
  Ai().Defeat();
  RunSeconds(2);
  EXPECT_FALSE(Ai().IsActiveAndEnabled());
  EXPECT_FALSE(Ai().IsExecutionStarted());
  EXPECT_EQ(Decisions(), decisions);
  EXPECT_FALSE(units.back()->CanTakeDamage()) << "Archers would shoot at what nobody can see.";
  UnloadLevel();
}

// The hand stands over the first unit when the state is entered and picks it up. It is then moved
// over the second while the state stays active, and must not take that one, since nothing has
// entered the state again.
TEST_F(DecisionTest, ACollectingAnimatorStateTriesOnePickUpEachTimeItIsEntered) {
  StartWeighted({});
  const auto units = Recruit(2);
  const auto collect = std::make_shared<CollectStateBehaviour>();
  collect->Initialize(Ai());
  Hand().SetCollectorPosition(units[0]->Position());
  Ai().Object().AddChild("Graph").Add<Animator>({.states = {{.name = "Collect", .behaviours = {collect}}}});
  RunFrames(2);
  Hand().SetCollectorPosition(units[1]->Position());
  RunFrames(5);
  EXPECT_THAT(Hand().CollectedUnits(), ElementsAre(units[0]));
}

}  // namespace
}  // namespace battle
