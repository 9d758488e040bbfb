#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A shape as the distance of each texel's centre from its edge, from which it can be drawn sharp at any size.
struct DistanceField {
  /// A straight piece of a closed outline, in texels from the field's lower left corner.
  struct Edge {
    Vec2 from;
    Vec2 to;
  };

  /// The field of what the outline winds around. `reach` is in texels.
  static DistanceField Of(std::span<const Edge> outline, glm::ivec2 size, float reach);

  glm::ivec2 size;
  /// Rows from the bottom up. 0 is `reach` or more outside the shape, 255 as far inside, and the edge halfway.
  std::vector<uint8_t> texels;
};

}  // namespace engine
