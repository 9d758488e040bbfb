#pragma once

#include "battle/layer.h"
#include "engine/core/class_state.h"
#include "engine/core/random.h"

namespace battle {

/// The chance in how units stand and fidget. It is kept apart from the game's, which it must not disturb.
inline RandomStream& UnitLooks() {
  struct Looks {
    RandomStream random{0};
  };
  return ClassState<Looks>().random;
}

}  // namespace battle
