/*
 * Checks how an opponent divides its units among its states, how a state spreads its share over
 * walls, and how the hand carries the units there. ExecuteBehaviour() works out the shares and
 * starts a plan; FinishPlan() lets the hand carry it out, which turns needs into active pushers.
 * Other tests break into a plan by killing units, ending a fight or disabling the hand, and check
 * that it still ends and that the next one works. The last group tests the hand alone: its flight,
 * where it aims and how much it holds.
 */
#include <algorithm>
#include <array>

#include "battle/ai/opponent_test.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/animation/mesh_animator.h"

namespace battle {
namespace {

using enum CardinalDirection;
using enum StateTypes;
using game_data::UnitTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using Counts = std::array<int, 5>;

class DistributionTest : public OpponentTest {
 protected:
  // Results come in the order of Ai().States(), the same order as the weights in a ShareCase. One
  // number is written for each state, so Counts must have at least as many places as there are
  // states.
  static Counts OfEachState(int (BaseStateController::*count)() const) {
    Counts counts{};
    std::ranges::transform(Ai().States(), counts.begin(), [&](const auto& state) { return (*state.*count)(); });
    return counts;
  }

  // The three calls depend on each other: the need and the target walls must be set before the
  // need can be spread. The state keeps its need and walls afterwards, and some tests go on to use
  // them.
  static std::vector<int> Spread(StateTypes type, int need) {
    BaseStateController& state = State(type);
    state.SetNumOfUnitsNeeded(need);
    state.SetTargetWalls();
    state.DistributeWallUnitNeeds();
    return {state.TargetWallDict().Values().begin(), state.TargetWallDict().Values().end()};
  }

  static int CountWithin(const std::vector<Ref<UnitBehaviour>>& units, Vec3 point, float radius) {
    const auto isNear = [&](const auto& unit) { return glm::distance(unit->Position(), point) < radius; };
    return static_cast<int>(std::ranges::count_if(units, isNear));
  }

  // Holds for an empty list too, so a test that needs units must check for them separately. The
  // list may contain nothing but pushers.
  static bool AllPush(const std::vector<Ref<UnitBehaviour>>& units) {
    return std::ranges::all_of(units, [](Ref<UnitBehaviour> unit) { return unit.As<PusherBehaviour>()->IsPushing(); });
  }
};

struct ShareCase {
  PolicyStats weights;
  int pushers;
  // The sum of the weights times the pushers, divided by the state's own weight and cut to a whole
  // number. For weights 1, 3, 2, 0, 4 and seven pushers that is 70 / 1, 70 / 3 = 23, 70 / 2 = 35,
  // none, and 70 / 4 = 17. A state without weight has cost 0 and gets nobody.
  Counts costs;
  // Whole units that add up to the number of pushers unless all weights are 0. In proportion, the
  // seven would split into 0.7, 2.1, 1.4, 0 and 2.8; the cheaper states get 2, 2 and 3, and the
  // dearest goes without.
  Counts shares;
};

class ShareTest : public DistributionTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(ShareTest, EveryPusherGoesToExactlyOneStateByWeight) {
  const auto& [weights, pushers, costs, shares] = GetParam();
  StartWeighted(weights);
  Recruit(pushers);
  Ai().ExecuteBehaviour();
  EXPECT_EQ(OfEachState(&BaseStateController::InitialCost), costs);
  EXPECT_EQ(OfEachState(&BaseStateController::NumOfUnitsNeeded), shares);

  FinishPlan();
  EXPECT_EQ(OfEachState(&BaseStateController::ActivePusherCount), shares);
  EXPECT_EQ(OfEachState(&BaseStateController::NumOfUnitsNeeded), Counts());
  EXPECT_TRUE(AllPush(Ai().AssignedUnits()));
  // With no weights at all nobody is assigned, although the opponent does own units.
  if (shares != Counts()) EXPECT_THAT(Ai().AssignedUnits(), UnorderedElementsAreArray(Ai().OwnedUnits()));
}

INSTANTIATE_TEST_SUITE_P(Policies, ShareTest,
                         testing::Values(ShareCase{{5, 5, 0, 0, 0}, 4, {8, 8, 0, 0, 0}, {2, 2, 0, 0, 0}},
                                         ShareCase{{1, 3, 2, 0, 4}, 7, {70, 23, 35, 0, 17}, {0, 2, 2, 0, 3}},
                                         ShareCase{{10, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
                                         ShareCase{{}, 3, {}, {}}));

// A need is dealt out as evenly as whole units allow, with the extra ones going to the first
// walls: six over four walls makes 2, 2, 1, 1. Without a fight Flee has no walls and spreads
// nothing.
TEST_F(DistributionTest, StatesSpreadTheirNeedOverTheirOwnWalls) {
  StartWeighted({});
  EXPECT_THAT(Spread(Expand, 6), ElementsAre(2, 2, 1, 1));
  EXPECT_THAT(Spread(Flee, 3), IsEmpty());
  EXPECT_THAT(Spread(Upgrade, 3), ElementsAre(3));
  EXPECT_EQ(State(Upgrade).UnitsWantedAt(Ai().WallController()->Walls().front()), 3);
  EXPECT_THAT(Spread(Farm, 2), ElementsAre(2));
  EXPECT_EQ(State(Farm).UnitsWantedAt(Wall(1, North)), 2);

  StartFight(West, 12);
  StartFight(South);
  // The rules name their walls during a decision, so one is needed between starting the fights and
  // spreading over them.
  Ai().Decide();
  EXPECT_THAT(Spread(Attack, 5), ElementsAre(3, 2));
  EXPECT_EQ(State(Attack).UnitsWantedAt(Wall(1, West)), 3);
  // The castle's side has four places. The unit that finds them taken is left out.
  EXPECT_THAT(Spread(Flee, 9), ElementsAre(4, 4));
  // The first eight alternate, the ninth finds the castle's side full and is left out, and the
  // last two both go to the city wall, which makes 4 and 6.
  EXPECT_THAT(Spread(Flee, 11), ElementsAre(4, 6));
  EXPECT_EQ(State(Flee).UnitsWantedAt(Ai().Castle()->GetWallByDirection(South)), 4);
  EXPECT_EQ(State(Flee).UnitsWantedAt(Wall(1, North)), 6);
}

TEST_F(DistributionTest, ANeedWithoutAWallAddsUpAndIsMetByFleeingOnceThereIsAFight) {
  StartWeighted({.flee = 6});
  Recruit(2);
  for (int plan = 0; plan < 2; ++plan) Ai().ExecuteBehaviour();
  // Two plans for two pushers each: the unmet need of the first is kept and the second adds to it.
  EXPECT_EQ(State(Flee).NumOfUnitsNeeded(), 4);

  Recruit(4);
  StartFight(South);
  Ai().Decide();
  FinishPlan();
  RunSeconds(2);
  EXPECT_EQ(Ai().Castle()->GetWallByDirection(South)->ActivePusherCount(), 4);
  EXPECT_EQ(Wall(1, North).Pushers().size(), 2);
  // North is towards positive z, so the castle has moved away from the fight in the South.
  EXPECT_GT(Ai().Castle()->Object().Position().z, 0.5f);
}

TEST_F(DistributionTest, MixedKindsAreCarriedApartAndEachUnitJoinsOneState) {
  StartWeighted({.attack = 6, .farm = 4});
  const auto grunts = Recruit(4);
  const auto giant = Recruit(1, UnitTypes::Giant).front();
  Ai().ExecuteBehaviour();
  // The giant was recruited last but comes first, so the waiting units are ordered by kind and not
  // by arrival.
  EXPECT_EQ(Ai().UnassignedUnits().front(), giant);
  FinishPlan();
  EXPECT_THAT(Ai().AssignedUnits(), UnorderedElementsAreArray(Ai().OwnedUnits()));
  for (const StateTypes type : {Attack, Farm}) {
    const Ref<CityWall> wall = State(type).TargetWalls().front().As<CityWall>();
    EXPECT_THAT(State(type).ActiveUnits(), UnorderedElementsAreArray(wall->Pushers()));
  }
  grunts.front()->HandleDeath(false);
  EXPECT_EQ(Ai().AssignedUnits().size(), 4);
}

TEST_F(DistributionTest, IdleArchersAreSharedOutByTheEnemysPush) {
  StartWeighted({.farm = 1});
  StartFight(South, 12);
  StartFight(West, 12);
  PlacePushers(0, North, 2);
  PlacePushers(2, East, 2);
  const auto archers = Recruit(4, UnitTypes::Archer);
  Recruit(1);
  Ai().ExecuteBehaviour();
  FinishPlan();
  // South lies towards negative z and West towards positive x. Both walls face a push by two, yet
  // they get two archers and one, and the fourth is set down away from both.
  EXPECT_EQ(CountWithin(archers, {0, 0, -11}, 3), 2);
  EXPECT_EQ(CountWithin(archers, {11, 0, 0}, 3), 1);
  EXPECT_EQ(CountWithin(archers, {-6, 0, 5.5f}, 2), 1);
}

TEST_F(DistributionTest, APlanEndsWhenItsUnitsDieAndTheHandNeverFollowsOneIntoItsNextLife) {
  StartWeighted({.expand = 5});
  const auto units = Recruit(4);
  Ai().ExecuteBehaviour();
  for (const auto& unit : units) unit->HandleDeath(true);
  // Gives the dead units time to become available again, so that the player's spawn reuses the
  // same objects. The assertion after it makes sure that this really happened.
  RunFrames(3);
  const auto reborn = SpawnUnits(0, 4, {0, 0, -38});
  ASSERT_THAT(reborn, testing::Contains(units.front()));
  ASSERT_TRUE(RunUntil([] {
    // Checked throughout the plan. A hand that still followed the old reference would be drawn to
    // the player's units, outside its own walls.
    EXPECT_TRUE(Ai().WallController()->Contains(Hand().CollectPoint()));
    return !Ai().IsExecutionStarted();
  }));
  EXPECT_THAT(Ai().AssignedUnits(), IsEmpty());
}

TEST_F(DistributionTest, APlanEndsWhenTheEndOfAFightEmptiesItsList) {
  StartWeighted({.attack = 5});
  StartFight(West);
  const auto units = Recruit(3);
  Ai().ExecuteBehaviour();
  ASSERT_TRUE(RunUntil([] { return !Hand().IsEmpty(); }));
  for (const auto& unit : units) unit->HandleDeath(false);
  // Ending the fight empties the list of waiting units while the plan still runs. If the plan
  // failed to notice, it would never end and no later policy could start, which is what the fresh
  // recruit below tests.
  Side(2).Defeat();
  ASSERT_THAT(Ai().UnassignedUnits(), IsEmpty());
  FinishPlan();

  const auto next = Recruit(1);
  Ai().Decide();
  FinishPlan();
  EXPECT_TRUE(AllPush(next));
}

TEST_F(DistributionTest, ABundleThatCouldNotBeDroppedIsSetDownByTheNextPlan) {
  StartWeighted({.farm = 5});
  const auto giants = Recruit(1, UnitTypes::Giant);
  Ai().ExecuteBehaviour();
  ASSERT_TRUE(RunUntil([] { return !Hand().IsEmpty(); }));
  Hand().Disable();
  // The plan ends although the disabled hand still holds the giant, and a unit in the hand doesn't
  // count as assigned.
  FinishPlan();
  ASSERT_FALSE(Hand().IsEmpty());
  EXPECT_THAT(Ai().AssignedUnits(), IsEmpty());

  Hand().Enable();
  const auto grunts = Recruit(2);
  Ai().ExecuteBehaviour();
  FinishPlan();
  EXPECT_TRUE(Hand().IsEmpty());
  EXPECT_THAT(Wall(1, North).Pushers(), UnorderedElementsAreArray(Ai().OwnedUnits()));
}

TEST_F(DistributionTest, AStateTakesOverFreePushersThatAlreadyWorkAtItsWall) {
  StartWeighted({});
  const auto pushers = PlacePushers(1, North, 3);
  // Sets the need and the wall that the check below works with. Of the three pushers there, two
  // cover the need and the third stays free.
  Spread(Farm, 2);
  State(Farm).CheckIfAlreadyAssignedUnits();
  EXPECT_THAT(State(Farm).ActiveUnits(), ElementsAre(pushers[0], pushers[1]));
  EXPECT_EQ(State(Farm).NumOfUnitsNeeded(), 0);
}

using AiHandTest = DistributionTest;

TEST_F(AiHandTest, FliesAtItsSidesSpeedAndANewOrderCallsOffTheOld) {
  StartWeighted({});
  std::vector<int> arrivals;
  const Vec3 from = Hand().CollectorsHolder()->Position();
  Hand().MoveTo(from + kRight, {_shell, [&] { arrivals.push_back(1); }});
  // The factor of 2 doubles the calm speed of 15, so 0.25 seconds cover 7.5 and the whole 15 take
  // half a second. The first order was much shorter, but its callback must never run once it is
  // replaced.
  Hand().MoveTo(from + kForward * 15.0f, {_shell, [&] { arrivals.push_back(2); }}, {}, 2);
  RunSeconds(0.25);
  EXPECT_NEAR(Hand().CollectorsHolder()->Position().z - from.z, 7.5f, 0.6f);
  EXPECT_EQ(Hand().State(), AiCollectorState::Moving);
  RunSeconds(0.3);
  EXPECT_THAT(arrivals, ElementsAre(2));
  EXPECT_EQ(Hand().State(), AiCollectorState::Idle);
}

TEST_F(AiHandTest, AimsInsideItsWallsAndOutsideItsCastle) {
  StartWeighted({});
  // Height is cancelled out, so only the place on the ground is compared.
  const auto aimAt = [](const WallBehaviour& wall) { return Hand().GetWallDropPoint(wall) * Vec3(1, 0, 1); };
  EXPECT_LT(glm::distance(aimAt(Wall(1, North)), Vec3(0, 0, 7.5f)), 1e-3f);
  EXPECT_LT(glm::distance(aimAt(*Ai().Castle()->GetWallByDirection(East)), Vec3(-3.8f, 0, 0)), 1e-3f);

  // Driven back past the place where the side began.
  Wall(1, North).SetSize(10);
  Wall(1, South).SetSize(-10);
  // The aim follows the walls as they now stand: it lies at z = 10, no longer level with the
  // side's starting point.
  EXPECT_LT(glm::distance(aimAt(Wall(1, West)), Vec3(7.5f, 0, 10)), 1e-3f);
}

TEST_F(AiHandTest, GripsMoreThanThePlayersLimitAndOpensToDropThem) {
  StartWeighted({.farm = 1});
  const Ref<MeshAnimator> glove = Hand().CollectorsHolder()->FindChild("Glove")->Get<MeshAnimator>();
  SpawnUnits(1, 22, {0, 0, -6});
  RunSeconds(1);
  Ai().ExecuteBehaviour();
  // Waits for a twenty-first unit, so a hand that stops at twenty fails here.
  ASSERT_TRUE(RunUntil([] { return Hand().CollectedUnits().size() > 20; }));
  EXPECT_EQ(glove->CurrentClip(), "Grab");
  FinishPlan();
  EXPECT_EQ(glove->CurrentClip(), "Open");
  EXPECT_GT(Wall(1, North).Pushers().size(), 20);
}

}  // namespace
}  // namespace battle
