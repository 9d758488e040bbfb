#pragma once

#include <span>

#include "engine/debug/debug_options.h"
#include "host/layer.h"

namespace host {

/// Adds the options to the current Dear ImGui window, each category under a heading that folds.
void DrawOptionRows(std::span<const DebugOption> options);

}  // namespace host
