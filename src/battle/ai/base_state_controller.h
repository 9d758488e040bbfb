#pragma once

#include <span>
#include <vector>

#include "battle/ai/state_types.h"
#include "battle/territory/cardinal_direction.h"
#include "engine/scene/component.h"
#include "foundation/core/serializable_dictionary.h"

namespace battle {

class AiController;
class BaseStateChangeController;
class CityWall;
class UnitBehaviour;
class WallBehaviour;

/// How many pushers are wanted at each of some walls, in the order in which these are served.
using WallNeeds = foundation::SerializableDictionary<Ref<WallBehaviour>, int>;

/// One of an opponent's strategy states. A plan gives it a share of the free pushers; it says at which walls it wants
/// them, and remembers those that were brought there.
class BaseStateController : public Component {
 public:
  void Initialize(AiController& aiController, BaseStateChangeController& stateChangeController);
  StateTypes Type() const { return _type; }

  // Its share

  /// What the current policy gives it, from 0 to 10.
  int Weight() const { return _weight; }
  void SetWeight(int weight) { _weight = weight; }
  /// Of one unit. At 0 it takes none.
  int InitialCost() const { return _initialCost; }
  void SetInitialCost(int cost) { _initialCost = cost; }
  /// Grows with the units that it has or wants. The next free one goes to the cheapest state.
  int CurrentCost() const;
  /// What a plan could not meet stays, and adds to the next.
  int NumOfUnitsNeeded() const { return _numOfUnitsNeeded; }
  void SetNumOfUnitsNeeded(int count) { _numOfUnitsNeeded = count; }
  void IncreaseUnitNeed() { ++_numOfUnitsNeeded; }

  // Its walls

  /// Chooses them anew, with nobody wanted at any.
  void SetTargetWalls();
  void AddTargetWall(Ref<WallBehaviour> wall) { _targetWallDict.Set(wall, 0); }
  /// Deals its need out to them in turn.
  virtual void DistributeWallUnitNeeds();
  void ResetWallUnitNeeds();
  auto TargetWalls() const { return _targetWallDict.Keys(); }
  const WallNeeds& TargetWallDict() const { return _targetWallDict; }
  /// 0 at a wall that is not one of them.
  int UnitsWantedAt(Ref<WallBehaviour> wall) const;
  /// The wall must be one of the side's ring.
  virtual Vec3 GetMovePosition(Ref<WallBehaviour> targetWall) const;
  static CardinalDirection GetOppositeDirection(CardinalDirection direction) { return Opposite(direction); }

  // Its units

  std::span<const Ref<UnitBehaviour>> ActiveUnits() const { return _activeUnits; }
  int ActivePusherCount() const { return static_cast<int>(_activeUnits.size()); }
  void RetrieveUnit(Ref<UnitBehaviour> unit) { _activeUnits.push_back(unit); }
  void RetrieveUnitMultiple(std::span<const Ref<UnitBehaviour>> units);
  /// Those that the hand last carried to a wall.
  void RetrieveUnits();
  void ReleaseUnit(Ref<UnitBehaviour> unit) { std::erase(_activeUnits, unit); }
  /// Forgets its units and its walls, but not its need.
  void DischargeUnits();
  /// Takes over the free pushers that already work where it wants some, up to the first wall without any.
  void CheckIfAlreadyAssignedUnits();
  /// Has the hand gather that many free pushers.
  void CollectUnits(int count) const;

  static void OnUnitCollected();
  void LogActivePusherCount() const;

 protected:
  explicit BaseStateController(StateTypes type) : _type(type) {}

  AiController& Ai() const { return *_aiController; }
  /// Those that its rule named at the last decision.
  std::span<const Ref<WallBehaviour>> CalculatedWalls() const;
  void WantOneMoreAt(Ref<WallBehaviour> wall) { ++_targetWallDict[wall]; }

 private:
  /// Adds each with `AddTargetWall`.
  virtual void ChooseTargetWalls() = 0;

  /// Tells whether there were any.
  bool TakeOverFreePushers(Ref<CityWall> wall);

  StateTypes _type;
  Ref<AiController> _aiController;
  Ref<BaseStateChangeController> _stateChangeController;
  std::vector<Ref<UnitBehaviour>> _activeUnits;
  WallNeeds _targetWallDict;
  int _weight = 0;
  int _initialCost = 0;
  int _numOfUnitsNeeded = 0;
};

}  // namespace battle
