#pragma once

#include <vector>

#include "content/models/model_parts.h"

namespace content {

enum class Loot { Gold, Diamonds, Units };

/// A crate is a cube with sides of this length that stands on y = 0.
inline constexpr float kCrateSize = 2;

/// A loot crate, with what it holds inside.
struct CrateModel {
  /// A side, hinged at its foot.
  struct Panel {
    Ref<SceneObject> object;
    /// The local Euler degrees at which it lies flat on the ground.
    Vec3 openRotation;
  };

  /// It lies on the ground when it is `kCrateSize` lower.
  Ref<SceneObject> lid;
  std::vector<Panel> panels;
};

/// Adds the parts as children of the crate.
CrateModel DressCrate(SceneObject& crate, Loot loot);

}  // namespace content
