/*
 * Keeps the list of carried units in step with their parent object, their death subscription and
 * the dummies shown in their place. A taken unit joins the list at once, while its own model is
 * hidden and the dummies appear only when its flight to the holder ends. Dropping reverses this,
 * and a death in the hand goes through the same path. `InitializeRagdollUnits` must run first,
 * because dummies are looked up with `at`, which throws for a kind that has no entry.
 */
#include "battle/hands/unit_collector.h"

#include <algorithm>
#include <ranges>

#include "battle/hands/unit_ragdoll_model.h"
#include "battle/units/unit_behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

constexpr float kLiftSeconds = 0.35f;
/// A bundle of this many would double the size of its dummies.
constexpr float kUnitsToDouble = 40;
/// A bundle that is being dropped looks full until it is down to this many.
constexpr size_t kFewUnits = 3;

}  // namespace

void UnitCollector::InitializeRagdollUnits(Color color) {
  for (const auto& [type, holder] : _fields.holders) {
    _dummies[type] = holder->GetAllInChildren<UnitRagdollModel>(Inactive::Include);
    for (const auto& dummy : _dummies[type]) dummy->Initialize(color);
  }
}

std::span<const Ref<UnitRagdollModel>> UnitCollector::GetUnitRagdollModels(game_data::UnitTypes type) const {
  return _dummies.at(type);
}

bool UnitCollector::Accepts(UnitBehaviour& unit) const {
  // `_currentType` outlives an emptied bundle, so the kind is compared only while something is
  // carried.
  return unit.OwnerId() == OwnerId() && unit.IsAlive() && (IsEmpty() || unit.UnitType() == _currentType) &&
         std::ranges::find(_units, Ref(unit)) == _units.end();
}

bool UnitCollector::TryCollect(UnitBehaviour& unit) {
  if (!Accepts(unit)) return false;
  unit.Object().SetParent(_fields.unitHolder);
  tween::Kill(unit.Object());
  // The target is the holder's own origin in local space, so the unit has to be parented before
  // this.
  tween::LocalMove(this, unit.Object(), {}, kLiftSeconds).OnComplete([this, lifted = Ref(unit)] {
    // The count is read when the lift ends, so units taken during the flight are already included.
    EnableNextDummyUnit();
    lifted->ToggleModel(false);
  });
  unit.Died().Add(this, &UnitCollector::OnUnitDied);
  _units.emplace_back(unit);
  _currentType = unit.UnitType();
  return true;
}

bool UnitCollector::TryDrop(UnitBehaviour& unit, bool isAiDrop) {
  // Nothing else is touched unless the unit was really in the list.
  if (std::erase(_units, Ref(unit)) == 0) return false;
  unit.Died().Remove(this, &UnitCollector::OnUnitDied);
  unit.ToggleModel(true);
  if (!isAiDrop) unit.Object().SetParent(_fields.unitParent);
  if (_units.size() <= kFewUnits) HideSpareDummies();
  return true;
}

void UnitCollector::EnableNextDummyUnit() {
  const auto dummies = GetUnitRagdollModels(_currentType);
  for (const auto& dummy : dummies | std::views::take(_units.size())) dummy->ToggleRagdollUnit(true);
  if (_units.size() <= dummies.size()) return;
  // With 10 units and 5 dummies, each dummy gets 10 / 40 = 0.25 and grows to 1.25 times its size.
  for (const auto& dummy : dummies) dummy->ScaleUp(static_cast<float>(_units.size()) / kUnitsToDouble);
}

void UnitCollector::HideSpareDummies() {
  for (const auto& dummy : GetUnitRagdollModels(_currentType) | std::views::drop(_units.size())) {
    dummy->ToggleRagdollUnit(false);
  }
}

void UnitCollector::OnUnitDied(UnitBehaviour& unit) {
  if (!TryDrop(unit)) return;
  // `TryDrop` trims the dummies only from three units down, whereas a death trims them at any
  // count.
  HideSpareDummies();
  // Zeroing y lands the unit straight below where it died.
  unit.Drop(unit.Position() * Vec3(1, 0, 1), {});
  _unitLost.Invoke();
}

}  // namespace battle
