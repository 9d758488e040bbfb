#pragma once

#include <span>

#include "content/layer.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace content {

/// How far from its castle a ring's walls start.
inline constexpr float kRingHalfExtent = 9;

/// The pooled sections and their effects.
void AddWallTemplates();
/// The holder through which walls find those templates.
void BuildWallResources(SceneObject& parent);
/// The four walls and their corner towers, around the side's origin, on a ground of those shades.
void BuildRing(SceneObject& side, Color color, std::span<const Color> ground);

}  // namespace content
