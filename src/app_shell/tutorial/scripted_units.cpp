/*
 * Prepares units for the tutorial steps: spawns them, makes them last, and walks them to a place.
 */
#include "app_shell/tutorial/scripted_units.h"

#include "battle/sides/actor_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/pusher_behaviour.h"
#include "battle/units/unit_anims_controller.h"

namespace app_shell {

bool IsPusher(const battle::UnitBehaviour& unit) { return unit.UnitType() != game_data::UnitTypes::Archer; }

void MakeLasting(battle::UnitBehaviour& unit) {
  unit.ToggleLifetime(true);
  if (const auto pusher = Ref(unit).As<battle::PusherBehaviour>()) pusher->ToggleIdlePusher(false);
}

void GiveLastingUnits(const battle::ActorController& side, Ref<Template> unit, int count) {
  battle::UnitSpawnController& spawner = *side.Castle()->CastleSpawner();
  // Remembered so that the side's spawning ends up as it was found.
  const bool wasEnabled = spawner.IsSpawnEnabled();
  spawner.ToggleAutoSpawnRoutines(true);
  for (int given = 0; given < count; ++given) {
    // A spawn that yields nothing still uses up a turn, so fewer than `count` units may appear.
    if (const Ref<battle::UnitBehaviour> spawned = spawner.Spawn(unit)) MakeLasting(*spawned);
  }
  spawner.ToggleAutoSpawnRoutines(wasEnabled);
}

void StepOut(battle::UnitBehaviour& unit, Vec3 place) {
  // The callback runs after this function has returned, so it holds a reference of its own.
  const Ref<battle::UnitBehaviour> walker(unit);
  unit.MoveTo(place, {unit, [walker] {
                        walker->ToggleFootPrint(false);
                        walker->AnimController().Idle();
                      }});
}

}  // namespace app_shell
