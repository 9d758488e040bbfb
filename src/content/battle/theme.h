#pragma once

#include <vector>

#include "content/layer.h"
#include "content/models/ground.h"
#include "content/models/scenery.h"
#include "engine/render/sky.h"

namespace battle {
enum class EnvironmentTypes;
}

namespace content {

/// What one kind of country looks like.
struct Theme {
  Color ground;
  GroundColors groundColors;
  Color hillFlank;
  Color hillTop;
  Asset<Mesh> hill;
  Scenery scenery;
  /// The distance from one tree to the next.
  float propSpacing = 0;
};

Theme ThemeOf(battle::EnvironmentTypes type);
/// The colours of the field's ground: plain, and in its darkest patches.
std::vector<Color> FieldShades(const Theme& theme);
Sky SkyOf(battle::EnvironmentTypes type);

}  // namespace content
