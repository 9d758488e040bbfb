#pragma once

#include "app_shell/layer.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace battle {
class ActorController;
class UnitBehaviour;
}  // namespace battle

namespace app_shell {

/// What a step kills a unit with.
inline constexpr float kDeadlyDamage = 9999;

bool IsPusher(const battle::UnitBehaviour& unit);

/// Frees a unit from dying of age, and from joining a moving wall that happens to touch it.
void MakeLasting(battle::UnitBehaviour& unit);

/// Spawns such units at the side's castle, whether or not its spawning is switched on.
void GiveLastingUnits(const battle::ActorController& side, Ref<Template> unit, int count);

/// Walks the unit out of the crowd at the door to a place of its own, where it stands still.
void StepOut(battle::UnitBehaviour& unit, Vec3 place);

}  // namespace app_shell
