#pragma once

#include <vector>

#include "content/models/model_parts.h"

namespace content {

/// What grows and lies about in one kind of country. Each mesh stands on y = 0.
struct Scenery {
  /// Handfuls of things too low to be in anybody's way.
  std::vector<Asset<Mesh>> groundCover;
  /// Trees and boulders, for beyond the map's edge. One that is listed twice is twice as common.
  std::vector<Asset<Mesh>> props;
};

Scenery MeadowScenery();
Scenery DesertScenery();
Scenery WinterScenery();

// Hills of radius 1 and about as high, with their flanks in slot 0.

/// Its top is in slot 1, here and on the next two.
Asset<Mesh> KnollMesh();
Asset<Mesh> MesaMesh();
Asset<Mesh> PeakMesh();
Asset<Mesh> MoundMesh();

inline constexpr float kFenceLength = 4;

/// A post, and rails from it along +x.
Asset<Mesh> FenceMesh();

}  // namespace content
