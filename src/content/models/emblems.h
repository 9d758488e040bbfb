#pragma once

#include "content/models/model_parts.h"

namespace content {

/// What a sign or a crate promises.
enum class Emblem { Coin, Diamond, Helmet, Stone, Swords };

/// In relief, about 1 across, about the origin and facing +z.
void AddEmblem(MeshBuilder& mesh, Emblem emblem);

/// A heap of coins of that radius on y = 0, about half as high.
void AddCoinHeap(MeshBuilder& mesh, float radius);

/// A cut stone of radius 1 that stands on its point.
void AddGem(MeshBuilder& mesh, Color color);

}  // namespace content
