#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/ai/ai_controller.h"
#include "battle/battle_test.h"
#include "battle/hands/ai_collect_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "content/battle/opponent.h"

namespace battle {

/// An empty battle in which side 1 is an opponent that decides only when the test tells it to. The other sides do
/// nothing.
class OpponentTest : public BattleTest {
 protected:
  /// Side 1 stands on the origin, with the player 14 beyond its south wall and side 2 as far beyond its west wall.
  static constexpr std::string_view kCorner = R"({
    "environment": "Grass", "map": {"width": 140, "length": 140, "height": 40},
    "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -32]},
              {"id": 1, "king": "Bjorn", "color": "Red", "position": [0, 0]},
              {"id": 2, "king": "Ankhu", "color": "Yellow", "position": [32, 0]}],
    "areas": [{"type": "Gold", "position": [0, 34]}]})";
  static constexpr float kNever = 1000;

  void StartWith(const std::function<void(AiController::Fields&)>& adjust) {
    LoadLevel(kCorner, [&](const content::UnplayedSide& side) {
      if (side.data.id != 1) return AddPassiveOpponents(side);
      AiController::Fields fields = content::BuildOpponent(side);
      fields.temperament = {.policyWeight = 0, .responseInterval = kNever, .collectorSpeed = 15};
      adjust(fields);
      side.object.Add<AiController>(fields);
    });
    StartEmptyBattle();
  }

  /// With those weights whatever its policy, and with its first decision behind it.
  void StartWeighted(PolicyStats weights) {
    AiPolicies policies;
    for (const auto& [name, policy] : kStateTypeNames) policies.policyDictionary.Add(policy, weights);
    StartWith([&](AiController::Fields& fields) { fields.aiPolicyObject = Resources::Add("TestPolicies", policies); });
    RunSeconds(1.1);
  }

  static AiController& Ai() { return dynamic_cast<AiController&>(Side(1)); }
  static AiCollectController& Hand() { return *Ai().Collector(); }
  static BaseStateChangeController& Rule(StateTypes policy) { return Ai().DecisionController().RuleOf(policy); }
  static BaseStateController& State(StateTypes type) {
    return **std::ranges::find(Ai().States(), type, &BaseStateController::Type);
  }

  /// Side 1's units that do not age, in a row north of its castle.
  static std::vector<Ref<UnitBehaviour>> Recruit(int count, game_data::UnitTypes type = game_data::UnitTypes::Pusher) {
    std::vector<Ref<UnitBehaviour>> units;
    for (int index = 0; index < count; ++index) {
      const float x = 2 * static_cast<float>(Ai().OwnedUnits().size()) - 6;
      units.push_back(SpawnUnits(1, 1, {x, 0, 5.5f}, type).front());
    }
    return units;
  }

  /// Brings the neighbour's wall up to that wall of side 1, which stands `room` from the castle's side, and holds both.
  void StartFight(CardinalDirection direction, float room = 6) {
    CityWall& wall = Wall(1, direction);
    CityWall& enemyWall = Wall(direction == CardinalDirection::South ? 0 : 2, Opposite(direction));
    wall.SetSize(room - 6);
    enemyWall.SetSize(enemyWall.GetDistance(wall) - 0.9f);
    ASSERT_TRUE(RunUntil([&] { return wall.InCombat(); }, 1));
    wall.SetCanMove(false);
    enemyWall.SetCanMove(false);
  }

  /// Until the hand has carried the plan out and its last units have landed.
  void FinishPlan() {
    ASSERT_TRUE(RunUntil([] { return !Ai().IsExecutionStarted(); }, 30));
    RunSeconds(0.25);
  }
};

}  // namespace battle
