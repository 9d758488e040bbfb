#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/ai/ai_decision_controller.h"
#include "battle/ai/ai_policies.h"
#include "battle/ai/ai_temperament.h"
#include "battle/ai/base_state_controller.h"
#include "battle/sides/actor_controller.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween_handle.h"

namespace battle {

class AiCollectController;
class ArcherBehaviour;

/// A side that the computer plays. Every few seconds it decides: it may spend its gold, chooses a policy, plans at
/// which walls its free pushers should work, and sends its hand to carry them there. A fight makes it quicker.
///
/// Its object carries an `Animator`, and its hand is an `AiCollectController`.
class AiController : public ActorController {
 public:
  struct Fields {
    ActorController::Fields side;
    AiTemperament temperament;
    Asset<AiPolicies> aiPolicyObject;
    Ref<BaseStateController> attackState;
    Ref<BaseStateController> expandState;
    Ref<BaseStateController> farmState;
    Ref<BaseStateController> fleeState;
    Ref<BaseStateController> upgradeState;
    /// At least the heaviest weight, or a side with a single unit would find no state to give it to.
    int pusherCost = 10;
  };

  explicit AiController(Fields fields);

  void Initialize(std::string_view playerName, engine::Color playerColor, game_data::KingsClothing clothing) override;
  void Dispose() override;
  /// Also takes the whole side off the field.
  void Defeat() override;
  void RemoveUnit(UnitBehaviour& unit) override;
  void TakeTurn() override;

  Ref<AiCollectController> Collector() const;
  /// World units a second.
  float CollectorSpeed() const;
  float ResponseInterval() const;

  // Policy

  void Decide();
  void TryPurchase();
  /// Frees all its pushers for the next plan. Does nothing while the hand is carrying one out.
  void ChangePolicy(StateTypes state);
  StateTypes CurrentPolicy() const { return _currentPolicy; }
  /// The initial one.
  StateTypes Policy() const { return _fields.temperament.initialPolicy; }
  /// The share of the way to 1 by which the initial policy's weight is lifted.
  float ActualPolicyWeight() const { return _fields.temperament.policyWeight / 2; }
  const AiDecisionController& DecisionController() const { return _decisionController; }

  /// Attack, Expand, Farm, Flee and Upgrade.
  std::span<const Ref<BaseStateController>> States() const { return _states; }
  /// Binds them to their rules, and weights them by the current policy.
  void InitializeStates();

  // Fights

  /// Its own walls that are in one, the oldest fight first.
  std::span<const Ref<WallBehaviour>> CombatWalls() const { return _combatWalls; }
  int ActiveCombatCount() const { return static_cast<int>(_combatWalls.size()); }
  void AddCombatWall(WallBehaviour& wall);
  void RemoveCombatWall(WallBehaviour& wall);

  // Plans

  /// Plans, and starts the hand on it. Does nothing while the last plan is being carried out.
  void ExecuteBehaviour();
  bool IsExecutionStarted() const { return _distributeUnitRoutine.IsRunning(); }
  /// Of the last plan: the castle's sides, then the ring's walls.
  const WallNeeds& UnitNeedDict() const { return _unitNeedDict; }

  /// Whether one of the states has that unit.
  bool IsAssigned(UnitBehaviour& unit) const;
  std::vector<Ref<UnitBehaviour>> AssignedUnits() const;
  /// The pushers that no state had at the last update, the strongest first. Some may have died since.
  std::span<const Ref<UnitBehaviour>> UnassignedUnits() const { return _unassignedUnits; }
  void UpdateUnAssignedUnits();
  void UnAssignUnits();

 protected:
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnSessionStarted() override;
  void OnSessionEnded(bool success) override;
  void OnWallHit(CityWall& wall, CityWall& enemyWall) override;

 private:
  /// What one state is still owed at the wall that the hand is serving.
  struct Claim {
    Ref<BaseStateController> state;
    int count = 0;
  };

  void InitializeStateMachine();
  void InitializeStateControllers();
  void SetStateWeights();
  float ArcherPrice() const;
  void OnCombatEnded(CityWall& wall);
  void StopActing();

  void ResetUnitNeedDict();
  void SetStateCosts();
  void DistributeUnitNeeds();
  Ref<BaseStateController> GetSuitableState() const;
  void SetUnitNeedDict();

  /// Carries the plan out. It ends whatever becomes of its units and its drops.
  Routine ExecuteTest();
  Routine BringArchersToFights();
  Routine BringArchersTo(Ref<CityWall> wall, Ref<CityWall> enemyWall, int count);
  Routine BringPushersTo(Ref<WallBehaviour> wall, int count);
  Routine PickUp(Ref<UnitBehaviour> unit);
  Routine DropAt(Vec3 point);
  Routine DeliverBatch(Ref<WallBehaviour> wall, bool isLast);
  void HandOver(std::span<const Ref<UnitBehaviour>> batch, bool isLast);
  void ReleaseFromStates(Ref<UnitBehaviour> unit);
  Vec3 ArcherDropPoint(CityWall& wall, const CityWall& enemyWall) const;
  bool IsIdle(Ref<ArcherBehaviour> archer) const;
  /// Whether it lives and is this side's: the pool hands the dead out again, to any side.
  bool Owns(Ref<UnitBehaviour> unit) const;

  Fields _fields;
  AiDecisionController _decisionController;
  StateTypes _currentPolicy;
  std::vector<Ref<BaseStateController>> _states;
  Tween _firstDecision;
  /// One frame's time for each turn since the last decision.
  float _responseTime = 0;
  /// The gold below which it does not shop. Empty until the first decision.
  std::optional<float> _minCurrencyToOperate;

  std::vector<Ref<WallBehaviour>> _combatWalls;
  /// For each own wall in a fight, the enemy wall that it met last.
  foundation::SerializableDictionary<Ref<CityWall>, Ref<CityWall>> _combatDict;
  /// From any contact until any fight ends, even if another goes on.
  bool _isAlarmed = false;

  WallNeeds _unitNeedDict;
  std::vector<Ref<UnitBehaviour>> _unassignedUnits;
  std::vector<Ref<ArcherBehaviour>> _archers;

  // The plan that is being carried out.
  RoutineHandle _distributeUnitRoutine;
  std::vector<Ref<ArcherBehaviour>> _availableArchers;
  std::vector<Claim> _claims;
  /// Into `_unassignedUnits`.
  size_t _nextUnitIndex = 0;
};

}  // namespace battle
