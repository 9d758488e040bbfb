#pragma once

#include <map>
#include <span>
#include <vector>

#include "battle/sides/has_owner.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game_data/value_sets.h"

namespace battle {

class UnitBehaviour;
class UnitRagdollModel;

/// The bundle in a hand: living units of one side and one kind, shown as a few dummies that grow as it fills.
class UnitCollector final : public Component, public IHasOwner {
 public:
  struct Fields {
    /// The parent of carried units.
    Ref<SceneObject> unitHolder;
    /// The parent of each kind's dummies.
    std::map<game_data::UnitTypes, Ref<SceneObject>> holders;
    /// The parent of dropped units.
    Ref<SceneObject> unitParent;
  };

  explicit UnitCollector(Fields fields) : _fields(std::move(fields)) {}

  /// Raised when a unit has died in the bundle, and so left it.
  Event<>& UnitLost() { return _unitLost; }

  /// Finds the dummies, hides them and paints them.
  void InitializeRagdollUnits(Color color);
  /// A kind's dummies, in the order in which a growing bundle shows them.
  std::span<const Ref<UnitRagdollModel>> GetUnitRagdollModels(game_data::UnitTypes type) const;

  /// In the order in which they were picked up.
  std::span<const Ref<UnitBehaviour>> Units() const { return _units; }
  bool IsEmpty() const { return _units.empty(); }
  /// The kind that was last picked up.
  game_data::UnitTypes CurrentType() const { return _currentType; }

  bool Accepts(UnitBehaviour& unit) const;
  bool TryCollect(UnitBehaviour& unit);
  /// False if it does not carry the unit. With `isAiDrop` the unit stays a child of the hand.
  bool TryDrop(UnitBehaviour& unit, bool isAiDrop = false);

 private:
  void EnableNextDummyUnit();
  void HideSpareDummies();
  void OnUnitDied(UnitBehaviour& unit);

  Fields _fields;
  Event<> _unitLost;
  std::vector<Ref<UnitBehaviour>> _units;
  game_data::UnitTypes _currentType = game_data::UnitTypes::Pusher;
  /// Each kind's, under its holder.
  std::map<game_data::UnitTypes, std::vector<Ref<UnitRagdollModel>>> _dummies;
};

}  // namespace battle
