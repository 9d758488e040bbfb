#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/distance_field.h"
#include "engine/render/sprite.h"
#include "host/layer.h"

namespace host::gl {

/// Pixels whose colours are multiplied by their alpha, so that filtering leaves no dark fringe.
struct Raster {
  glm::u8vec4& At(int x, int y) { return texels[y * size.x + x]; }
  glm::u8vec4 At(int x, int y) const { return texels[y * size.x + x]; }

  glm::ivec2 size;
  /// Rows from the bottom up.
  std::vector<glm::u8vec4> texels = std::vector<glm::u8vec4>(static_cast<size_t>(size.x) * size.y);
};

/// The sprite at its own size times two to the power of `level`; a PNG is never enlarged. Throws `AssetError`.
Raster Rasterise(const Sprite& sprite, int level);

/// The field in every channel.
Raster Rasterise(const DistanceField& field);

}  // namespace host::gl
