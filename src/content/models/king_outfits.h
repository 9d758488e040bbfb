#pragma once

#include <string>
#include <vector>

#include "content/models/model_parts.h"

namespace content {

/// From the king's shoulder to the middle of his fist, at rest.
inline constexpr Vec3 kKingFist{0.3f, -0.42f, 0.26f};

/// What tells one king from another. Each mesh has its origin at the joint that carries it.
struct KingOutfit {
  std::string name;
  Asset<Mesh> head;
  /// In the right hand.
  Asset<Mesh> weapon;
};

/// Builds all seven.
std::vector<KingOutfit> KingOutfits();

}  // namespace content
