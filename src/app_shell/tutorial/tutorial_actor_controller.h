#pragma once

#include <span>
#include <vector>

#include "app_shell/layer.h"
#include "battle/sides/actor_controller.h"
#include "engine/scene/template.h"

namespace battle {
class PusherBehaviour;
}  // namespace battle

namespace app_shell {

/// The tutorial's opponent. It decides nothing: its units push one wall when a step tells them to.
class TutorialActorController final : public battle::ActorController {
 public:
  struct Fields {
    ActorController::Fields side;
    Ref<Template> unitToSpawn;
    Ref<battle::CityWall> wall;
    int initialUnitCount = 2;
    /// How far from its castle the wall halts until it is attacked, so that the player may take any time.
    float wallReach = 0;
  };

  explicit TutorialActorController(Fields fields) : ActorController(fields.side), _fields(std::move(fields)) {}

  /// Its living pushers, from shortly after the battle's start.
  std::span<const Ref<battle::PusherBehaviour>> Units() const { return _units; }
  /// With `kill`, the first of them dies a little later.
  void StartPushing(bool kill);

  void RemoveUnit(battle::UnitBehaviour& unit) override;
  void Defeat() override;

 private:
  void OnSessionStarted() override;
  void OnUpdate() override;
  void SpawnInitialUnits();

  Fields _fields;
  std::vector<Ref<battle::PusherBehaviour>> _units;
};

}  // namespace app_shell
