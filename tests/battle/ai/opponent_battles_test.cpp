// Whole battles, watched from outside.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/ai/ai_controller.h"
#include "battle/areas/area_behaviour.h"
#include "battle/battle_test.h"
#include "battle/fights/combat_controller.h"
#include "battle/sides/economy_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"

namespace battle {
namespace {

using enum StateTypes;

/// The player in one corner of a square, and an opponent with each of the policies in the next ones.
std::string LevelWith(const std::vector<StateTypes>& policies) {
  // Holds three seats, and at() throws if a level asks for a fourth opponent.
  constexpr std::array kSeats = {R"("king": "Bjorn", "color": "Red", "position": [-18, 18])",
                                 R"("king": "Ankhu", "color": "Yellow", "position": [18, 18])",
                                 R"("king": "Kenji", "color": "Purple", "position": [18, -18])"};
  std::string sides = R"({"id": 0, "king": "You", "color": "Blue", "position": [-18, -18]})";
  // Opponents get ids from 1 in the order of their policies, since 0 belongs to the player.
  for (size_t seat = 0; seat < policies.size(); ++seat) {
    sides += fmt::format(R"(, {{"id": {}, {}, "policy": "{}", "policyWeight": 0.8, "responseInterval": 0.4}})",
                         seat + 1, kSeats.at(seat), NameOf(policies[seat]));
  }
  // Doubled braces come out as single ones in the JSON. The lone pair after "sides" is where the
  // list is put in.
  return fmt::format(R"({{
    "environment": "Grass", "map": {{"width": 110, "length": 110, "height": 40}}, "sides": [{}],
    "areas": [{{"type": "Gold", "position": [-18, 31]}}, {{"type": "Stone", "position": [-31, 18]}},
              {{"type": "Gold", "position": [18, 31]}}, {{"type": "Train", "position": [31, 18]}},
              {{"type": "Stone", "position": [31, -18]}}]}})",
                     sides);
}

/// What the opponents of one battle were seen to do.
struct Sightings {
  // These flags are set once and never cleared, so a moment seen early in the battle still counts
  // at its end.
  bool expanded = false;
  bool tookAnArea = false;
  bool shopped = false;
  bool attackedThePlayer = false;
  bool foughtOneAnother = false;
  bool fled = false;
  /// The longest that a pusher stood unassigned beside an idle hand, while a weighted state had a wall for it.
  float longestWait = 0;
  /// The longest that a hand was at one plan.
  float longestPlan = 0;
};

class OpponentBattleTest : public BattleTest {
 protected:
  // The listeners are added after the level is loaded but before the battle starts, so the first
  // capture or fight isn't missed.
  void Begin(const std::vector<StateTypes>& policies) {
    LoadLevel(LevelWith(policies), content::AddUsualPlayer);
    AreaBehaviour::Captured().Add(_shell, [this](AreaBehaviour&, int id) { _seen.tookAnArea |= id != kPlayerId; });
    // The player has the lowest id, so the smaller of the two owners is the player exactly when
    // the player takes part. Sides 0 and 2 count as an attack on the player, 1 and 3 as opponents
    // fighting one another. Which of the two walls advanced makes no difference.
    CombatController::CombatStarted().Add(_shell, [this](CityWall& wall, CityWall& other) {
      (std::min(wall.OwnerId(), other.OwnerId()) == kPlayerId ? _seen.attackedThePlayer : _seen.foughtOneAnother) =
          true;
    });
    StartBattle();
    // Taken from the first opponent and used as the measure of growth for all of them.
    _firstSize = Side(1).Size();
  }

  /// To the end, unless the condition holds before. The player does nothing meanwhile.
  void Play(const std::function<bool()>& isEnough = [] { return false; }) {
    constexpr float kLongestBattle = 170;
    // When time runs out, _won is still empty, so a battle without an end can be told from a lost
    // one.
    while (!isEnough() && !_won.has_value() && SessionController::SessionTotalTime() < kLongestBattle) {
      RunSeconds(kGlance);
      Watch();
    }
  }

  Sightings _seen;

 private:
  // Both the step of the simulation and the amount added to the measured times, so anything that
  // begins and ends between two glances goes unseen.
  static constexpr float kGlance = 0.1f;

  void Watch() {
    // Built anew at each glance and then put in place of the old map. A unit that isn't waiting
    // now is left out, so its time starts again from 0 if it waits later.
    std::map<int64_t, float> waits;
    for (const Ref<ActorController>& side : SessionController::ActiveAiActors()) {
      const AiController& ai = *side.As<AiController>();
      _seen.expanded |= ai.Size() > 2 * _firstSize;
      const float gold = ai.EconomyController()->CurrencyAmount();
      // Spending is seen as a fall in gold since the last glance: 50 and then 20 counts. The first
      // glance compares with 0, which a purse that isn't in debt can't fall below. Income that
      // covers the price within the same glance hides a purchase.
      _seen.shopped |= gold < std::exchange(_purses[ai.Id()], gold);
      // The policy alone isn't enough; the castle must also have moved more than 2 away from the
      // side's own position.
      _seen.fled |= ai.CurrentPolicy() == StateTypes::Flee &&
                    glm::distance(ai.Castle()->Object().Position(), ai.Object().Position()) > 2;
      for (const Ref<UnitBehaviour>& unit : ai.OwnedUnits()) {
        if (!IsKeptWaiting(ai, *unit)) continue;
        // Time spent during a running plan isn't added, but what was gathered before is kept: a
        // unit that waited 3 seconds still stands at 3 when the plan ends.
        waits[unit->InstanceId()] = _waits[unit->InstanceId()] + (ai.IsExecutionStarted() ? 0 : kGlance);
        _seen.longestWait = std::max(_seen.longestWait, waits[unit->InstanceId()]);
      }
      float& planTime = _planTimes[ai.Id()];
      // Goes back to 0 at a glance without a plan. Two plans that follow each other between
      // glances are measured as one.
      planTime = ai.IsExecutionStarted() ? planTime + kGlance : 0;
      _seen.longestPlan = std::max(_seen.longestPlan, planTime);
    }
    _waits = waits;
  }

  // Units that are not pushers never count, nor do those carried or already assigned. A free
  // pusher isn't waiting either while no weighted state has a wall to send it to.
  static bool IsKeptWaiting(const AiController& ai, UnitBehaviour& unit) {
    const auto hasWork = [](const auto& state) { return state->Weight() > 0 && !state->TargetWalls().empty(); };
    const auto pusher = Ref(unit).As<PusherBehaviour>();
    return pusher && pusher->IsFree() && !unit.Collected() && !ai.IsAssigned(unit) &&
           std::ranges::any_of(ai.States(), hasWork);
  }

  float _firstSize = 0;
  /// By the unit's instance id.
  std::map<int64_t, float> _waits;
  // By the side's id.
  std::map<int, float> _planTimes;
  std::map<int, float> _purses;
};

class IdlePlayerTest : public OpponentBattleTest, public testing::WithParamInterface<std::vector<StateTypes>> {};

TEST_P(IdlePlayerTest, IsOverrunByOpponentsThatGrowTakeAreasShopAndKeepTheirPushersAtWork) {
  // Seconds, at the level's response interval.
  constexpr float kDecision = 4.8f;
  Begin(GetParam());
  Play();
  // The value has to be present and false, so a battle stopped by the time limit fails here as
  // well.
  EXPECT_EQ(_won, false);
  EXPECT_TRUE(_seen.expanded);
  EXPECT_TRUE(_seen.tookAnArea);
  EXPECT_TRUE(_seen.shopped);
  EXPECT_TRUE(_seen.attackedThePlayer);
  if (GetParam().size() == 3) EXPECT_TRUE(_seen.foughtOneAnother);
  // Leaves room for two decisions, 9.6 seconds in all, not counting time when the hand was busy.
  EXPECT_LT(_seen.longestWait, 2 * kDecision);
  EXPECT_LT(_seen.longestPlan, 45);
  UnloadLevel();
}

INSTANTIATE_TEST_SUITE_P(Policies, IdlePlayerTest,
                         testing::Values(std::vector{SuperAttack}, std::vector{Attack, Expand},
                                         std::vector{Farm, Flee, Upgrade}));

TEST_F(OpponentBattleTest, AnOverpoweredOpponentFleesWithItsCastle) {
  Begin({Flee});
  // The first opponent's seat is straight north of the player's, so these giants push the player's
  // wall towards its castle.
  PlacePushers(kPlayerId, CardinalDirection::North, 7, game_data::UnitTypes::Giant);
  Play([this] { return _seen.fled; });
  EXPECT_TRUE(_seen.fled);
}

}  // namespace
}  // namespace battle
