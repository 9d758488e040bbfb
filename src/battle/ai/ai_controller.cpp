/*
 * Runs the opponent's decision clock and keeps its policy, fights and states in step. `TakeTurn`
 * gathers time until `ResponseInterval` is reached; `Decide` then shops, has the rules ranked,
 * switches policy if another one leads, and plans. A policy change rewrites the weights of the
 * five states, by which the planner shares out units. Wall contacts and combat ends arrive as
 * events and switch the alarm, which swaps the temperament's interval and hand speed for fixed
 * ones. `Initialize` has to come before the first decision, since it sets up the rules, the states
 * and the need table.
 */
#include "battle/ai/ai_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/ai/state_behaviours.h"
#include "battle/hands/ai_collect_controller.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/unit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game_data/facade/stat_helper.h"

namespace battle {
namespace {

/// Real seconds after the battle's start.
constexpr float kFirstDecisionDelay = 1;
constexpr float kFightResponseInterval = 0.2f;
constexpr float kFightCollectorSpeed = 20;

bool TossCoin() { return Random().Value() < 0.5f; }

}  // namespace

AiController::AiController(Fields fields)
    : ActorController(fields.side), _fields(std::move(fields)), _currentPolicy(Policy()) {}

void AiController::Initialize(std::string_view playerName, engine::Color playerColor,
                              game_data::KingsClothing clothing) {
  ActorController::Initialize(playerName, playerColor, clothing);
  _currentPolicy = Policy();
  // The rules must exist before `InitializeStates`, which binds each state to its rule through
  // `RuleOf`.
  _decisionController.Initialize(*this, Policy());
  InitializeStateMachine();
  InitializeStates();
  // Sides are entered before walls because this order is the one in which the hand later serves
  // them. New plans only zero the counts and keep the keys.
  for (const Ref<CastleWall>& side : Castle()->Walls()) _unitNeedDict.Set(side, 0);
  for (const Ref<CityWall>& wall : WallController()->Walls()) _unitNeedDict.Set(wall, 0);
}

void AiController::InitializeStateMachine() {
  for (const auto& behaviour : Object().Get<Animator>()->Behaviours<BaseStateBehaviour>()) behaviour->Initialize(*this);
}

void AiController::InitializeStates() {
  InitializeStateControllers();
  SetStateWeights();
}

void AiController::InitializeStateControllers() {
  // The order matters: `GetSuitableState` gives a tie to the earlier state, and `HandOver` fills
  // claims in the same sequence.
  _states = {_fields.attackState, _fields.expandState, _fields.farmState, _fields.fleeState, _fields.upgradeState};
  for (const auto& state : _states) state->Initialize(*this, _decisionController.RuleOf(state->Type()));
}

void AiController::SetStateWeights() {
  const PolicyStats& weights = _fields.aiPolicyObject->policyDictionary[_currentPolicy];
  _fields.attackState->SetWeight(weights.attack);
  _fields.expandState->SetWeight(weights.expand);
  _fields.farmState->SetWeight(weights.farm);
  _fields.fleeState->SetWeight(weights.flee);
  _fields.upgradeState->SetWeight(weights.upgrade);
}

void AiController::Dispose() {
  StopActing();
  ActorController::Dispose();
}

void AiController::Defeat() {
  if (IsDefeated()) return;
  ActorController::Defeat();
  Object().SetActive(false);
  Dispose();
}

void AiController::StopActing() {
  _firstDecision.Kill();
  StopAllRoutines();
  Collector()->StopMoving();
}

void AiController::RemoveUnit(UnitBehaviour& unit) {
  ActorController::RemoveUnit(unit);
  // A state that kept the unit would go on counting it in its cost. The list of unassigned units
  // is not touched here, so the hand checks ownership before each pickup.
  ReleaseFromStates(unit);
}

Ref<AiCollectController> AiController::Collector() const {
  return ActorController::Collector().As<AiCollectController>();
}

float AiController::CollectorSpeed() const {
  return _isAlarmed ? kFightCollectorSpeed : _fields.temperament.collectorSpeed;
}

float AiController::ResponseInterval() const {
  return _isAlarmed ? kFightResponseInterval : _fields.temperament.responseInterval;
}

void AiController::TakeTurn() {
  _responseTime += Time::Delta();
  // At 60 frames a second a turn adds about 0.017, so the fight interval of 0.2 takes about twelve
  // turns.
  if (_responseTime >= ResponseInterval() && !IsDefeated()) {
    _responseTime = 0;
    Decide();
  }
  ActorController::TakeTurn();
}

void AiController::Decide() {
  TryPurchase();
  _decisionController.CalculateTransitionWeights();
  // While a plan is running the change is refused; the policy then still differs, so a later
  // decision can try again.
  if (_decisionController.NeedToChangePolicy()) ChangePolicy(_decisionController.GetSuitableState());
  ExecuteBehaviour();
}

void AiController::TryPurchase() {
  // The price is looked up once and then kept as the threshold for later decisions.
  if (!_minCurrencyToOperate) _minCurrencyToOperate = ArcherPrice();
  // With enough gold, half of the decisions buy nothing, a quarter upgrade and a quarter purchase.
  if (EconomyController()->CurrencyAmount() < *_minCurrencyToOperate || TossCoin()) return;
  if (TossCoin()) {
    Upgrade();
  } else {
    Purchase();
  }
}

float AiController::ArcherPrice() const {
  for (const Ref<Template>& unitTemplate : Castle()->CastleSpawner()->UnitsToSpawn()) {
    const UnitBehaviour& unit = UnitSpawnController::UnitOf(*unitTemplate);
    if (unit.UnitType() != game_data::UnitTypes::Archer) continue;
    return game_data::StatHelper::GetStat(Id(), *unit.Stats(), game_data::UnitStatType::Cost)->Value();
  }
  throw std::logic_error("An opponent's castle must be able to field archers.");
}

void AiController::ChangePolicy(StateTypes state) {
  if (IsExecutionStarted()) return;
  UnAssignUnits();
  _currentPolicy = state;
  // Reads the row of `_currentPolicy`, so the new policy has to be stored first.
  SetStateWeights();
  Collector()->StopMoving();
}

void AiController::AddCombatWall(WallBehaviour& wall) {
  // A wall that is hit again keeps its place, which preserves the order by age.
  if (std::ranges::find(_combatWalls, Ref(wall)) == _combatWalls.end()) _combatWalls.emplace_back(wall);
}

void AiController::RemoveCombatWall(WallBehaviour& wall) { std::erase(_combatWalls, Ref(wall)); }

void AiController::RegisterEvents() {
  ActorController::RegisterEvents();
  for (const auto& wall : WallController()->Walls()) wall->CombatEnded().Add(this, &AiController::OnCombatEnded);
}

void AiController::UnregisterEvents() {
  ActorController::UnregisterEvents();
  for (const auto& wall : WallController()->Walls()) wall->CombatEnded().RemoveAll(this);
}

void AiController::OnSessionStarted() {
  ActorController::OnSessionStarted();
  // The handle is kept so that `StopActing` can cancel the first decision if the side is disposed
  // of before the delay has run out.
  _firstDecision = tween::Delay(this, kFirstDecisionDelay, [this] { Decide(); });
}

void AiController::OnSessionEnded(bool success) {
  ActorController::OnSessionEnded(success);
  StopActing();
}

void AiController::OnWallHit(CityWall& wall, CityWall& enemyWall) {
  ActorController::OnWallHit(wall, enemyWall);
  _combatDict.Set(wall, enemyWall);
  AddCombatWall(wall);
  _isAlarmed = true;
}

void AiController::OnCombatEnded(CityWall& wall) {
  _combatDict.Remove(Ref(wall));
  RemoveCombatWall(wall);
  _isAlarmed = false;
  // The next decision waits a full interval, now the calm one.
  _responseTime = 0;
  if (IsDefeated()) return;
  UnAssignUnits();
  SetStateWeights();
  // Costs are derived from the weights, so they come after them.
  SetStateCosts();
}

}  // namespace battle
