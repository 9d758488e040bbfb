#pragma once

#include "engine/core/math.h"

namespace engine {

/// A sum beyond the range of an `int` gives its end.
inline int SaturatingAdd(int a, int b) { return SaturatingCast(static_cast<double>(a) + b); }

}  // namespace engine
