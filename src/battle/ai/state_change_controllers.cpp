/*
 * Rates how well each strategy suits an opponent's present situation, as a weight that normally
 * runs from 0 to 1. The Rate overrides gather powers, areas or distances from the session, and
 * most pass them to a free function that does the arithmetic. Attack, farm and flee also name
 * walls through AddCalculatedWall, for the strategy states to work with.
 */
#include "battle/ai/state_change_controllers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "battle/ai/ai_controller.h"
#include "battle/session/actor_tracker.h"
#include "battle/session/scoreboard.h"
#include "battle/session/session_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/core/log.h"
#include "game_data/game_config.h"

namespace battle {
namespace {

using game_data::GameConfig;

struct WallWeightData {
  Ref<WallBehaviour> wall;
  float weight = 0;
};

/// A distance as a share of a tuned limit, from 0 to 1. Everything lies beyond a limit of nothing.
float ShareOf(float distance, float limit) { return limit > 0 ? Clamp01(distance / limit) : 1; }

}  // namespace

float AttackWeight(float ownPower, float enemyPower) {
  // The enemy's power is the divisor, so it is tested first. A power of 30 against 60 gives 0.5,
  // and 90 against 60 is cut to 1.
  if (enemyPower > 0) return Clamp01(ownPower / enemyPower);
  return ownPower > 0 ? 1 : std::numeric_limits<float>::quiet_NaN();
}

// An area of 30 against a leading 40 gives 1 - 0.75 = 0.25, and the leader itself gets 0.
float ExpandWeight(float ownArea, float leadingArea) { return 1 - Clamp01(ownArea / leadingArea); }

float FarmWeight(float distance, float farthest) { return 1 - ShareOf(distance, farthest); }

float FleeWeight(float room, float safeRoom) {
  const float safety = ShareOf(room, safeRoom);
  // Squaring keeps the weight high until the room nears the limit: at half the safe room it is
  // still 1 - 0.25 = 0.75.
  return 1 - safety * safety;
}

float AttackStateChangeController::Rate() {
  const TrackData closest = SessionController::ActorTracker().GetClosestActor(Ai());
  Log::Info("Closest actor is null -> ? {}", closest.actor ? closest.actor->Object().Name() : "");
  if (!closest.actor) return 0;
  AddCalculatedWall(Ai().WallController()->GetWallByDirection(closest.direction));
  return AttackWeight(Ai().TotalPower(), closest.actor->TotalPower());
}

float ExpandStateChangeController::Rate() {
  return ExpandWeight(Ai().WallController()->AreaSize(),
                      SessionController::Scoreboard().Winner()->WallController()->AreaSize());
}

float FarmStateChangeController::Rate() {
  const TrackData closest = SessionController::ActorTracker().GetClosestArea(Ai());
  if (!closest.area) return 0;
  AddCalculatedWall(Ai().WallController()->GetWallByDirection(closest.direction));
  return FarmWeight(closest.distance, GameConfig::FarmAreaDistance());
}

float FleeStateChangeController::Rate() {
  constexpr float kAboutAsUrgent = 0.05f;
  std::vector<WallWeightData> weights;
  for (const Ref<WallBehaviour>& wall : Ai().CombatWalls()) {
    // The room is measured from the castle's own side in the same direction as the fighting wall.
    const float room = Ai().Castle()->GetWallByDirection(wall->CardinalDirection())->GetDistance(*wall);
    weights.push_back({wall, FleeWeight(room, GameConfig::FleeWallDistance())});
  }
  if (weights.empty()) return 0;

  // Most urgent first; walls of equal weight keep their order from CombatWalls.
  std::ranges::stable_sort(weights, std::greater(), &WallWeightData::weight);
  AddCalculatedWall(weights[0].wall);
  // With 0.80 and 0.77 both walls are named, with 0.80 and 0.70 only the first. A third wall is
  // not considered, however close.
  if (weights.size() > 1 && weights[0].weight - weights[1].weight < kAboutAsUrgent) AddCalculatedWall(weights[1].wall);
  return weights[0].weight;
}

float SuperAttackStateChangeController::Rate() {
  return Ai().Policy() == StateTypes::SuperAttack && Ai().ActiveCombatCount() > 0 ? 1 : 0;
}

}  // namespace battle
