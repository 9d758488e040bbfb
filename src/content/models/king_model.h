#pragma once

#include <vector>

#include "content/models/model_parts.h"
#include "engine/animation/animator.h"

namespace content {

/// A king, about 2.5 tall without his headdress. He stands on y = 0 and faces +z.
struct KingModel {
  /// Takes the triggers "Idle", "Charge" and "Victory". A charge ends by itself; a victory goes on.
  Ref<Animator> animator;
  /// Crown, Pharaoh, Padishah, SharanPrince, Shogun, Spartan, Viking. Only the first is active.
  std::vector<Ref<SceneObject>> outfits;
  /// The cape, the robe and its sleeves, which wear the side's colour in `kSideSlot`.
  std::vector<Ref<MeshRenderer>> sideColored;
};

/// Adds the figure as a child of the king.
KingModel DressKing(SceneObject& king);

}  // namespace content
