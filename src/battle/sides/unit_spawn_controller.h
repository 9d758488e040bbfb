#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/scene/template.h"
#include "game_data/models/unit_data.h"
#include "game_data/value_sets.h"

namespace battle {

class ActorController;
class UnitBehaviour;

/// Puts a side's units on the field: its first ones, a steady supply, and those that it buys or wins. On the
/// player's castle it also takes the tap that opens the unit popup.
class UnitSpawnController final : public Component, public IHasOwner {
 public:
  /// A side with this many living units gets no more. No sane table comes near it; a wild one would stall the game.
  static constexpr int kMostUnits = 200;

  struct Fields {
    /// Tried in this order.
    std::vector<Ref<SceneObject>> spawnPoints;
    /// One template for each kind that the side can field.
    std::vector<Ref<Template>> unitsToSpawn;
    /// The layer of this object's collider.
    LayerMask spawnerLayer;
    /// Whether the unit popup only sells units.
    bool noUpgradeMode = false;
  };

  explicit UnitSpawnController(Fields fields) : _fields(std::move(fields)) {}

  /// The unit of a template, to read its kind and stats from.
  static const UnitBehaviour& UnitOf(const Template& unit);

  /// Spawns one unit about that point, or for the zero position at a free spawn point. Empty if none came.
  Ref<UnitBehaviour> Spawn(Ref<Template> unit, Vec3 spawnPos = {});
  Ref<UnitBehaviour> Spawn(const game_data::UnitData& data, Vec3 spawnPos = {});
  Ref<UnitBehaviour> Spawn(game_data::UnitTypes type, Vec3 spawnPos = {});
  void Spawn(const game_data::UnitData& data, int amount, Vec3 spawnPos);

  /// Whether `Spawn` at a spawn point would deliver now. Ask before taking a payment.
  bool CanSpawn(const game_data::UnitData& data) const { return CanSpawn(FindTemplate(data)); }
  bool CanSpawn(game_data::UnitTypes type) const { return CanSpawn(FindTemplate(type)); }

  /// Switches every spawn, not only the automatic ones.
  void ToggleAutoSpawnRoutines(bool enabled) { _spawnEnabled = enabled; }
  bool IsSpawnEnabled() const { return _spawnEnabled; }
  /// Switches the tap that opens the unit popup.
  void ToggleUpgradePanelActivity(bool enabled) { _upgradeEnabled = enabled; }

  std::span<const Ref<Template>> UnitsToSpawn() const { return _fields.unitsToSpawn; }
  bool NoUpgradeModeEnabled() const { return _fields.noUpgradeMode; }
  bool AutoSpawnActive() const { return _autoSpawnActive; }
  int TrainAreaCount() const;
  /// Multiplies the power of a unit spawned now.
  float PowerBonus() const { return 1 + _powerBonus * static_cast<float>(TrainAreaCount()) / 100; }

 private:
  void Start() override;

  void OnSessionStarted();
  void OnOwnerDefeated(ActorController& actor);
  void OnTap(Vec2 screenPosition);
  void StartAutoSpawn();
  Routine AutoSpawnRoutine(float period, Ref<Template> unit);
  void SpawnInitialUnits();

  bool CanSpawn(Ref<Template> unit) const { return unit && TakesOrders() && TryGetAvailableSpawnPoint(); }
  bool TakesOrders() const;
  std::optional<Vec3> TryGetAvailableSpawnPoint() const;
  Ref<Template> FindTemplate(const game_data::UnitData& data) const;
  Ref<Template> FindTemplate(game_data::UnitTypes type) const;

  Fields _fields;
  /// Empty until the battle has started.
  Ref<ActorController> _owner;
  /// Percent of extra power for each training yard.
  float _powerBonus = 0;
  bool _spawnEnabled = true;
  bool _upgradeEnabled = true;
  bool _autoSpawnActive = false;
};

}  // namespace battle
