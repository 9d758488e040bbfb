#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/layer.h"

namespace foundation {

/// A random-looking identifier in the hyphenated form, the same for all of the component's life.
std::string GuidOf(const Component& component);

}  // namespace foundation
