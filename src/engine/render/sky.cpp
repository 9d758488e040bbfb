/*
 * Holds the one current sky, which setting replaces whole by a copy.
 */
#include "engine/render/sky.h"

#include "engine/core/class_state.h"

namespace engine {

const Sky& Sky::Current() { return ClassState<Sky>(); }

void Sky::SetCurrent(const Sky& sky) { ClassState<Sky>() = sky; }

}  // namespace engine
