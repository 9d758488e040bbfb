#pragma once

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
Sky SkyOf(battle::EnvironmentTypes type);

}  // namespace content
