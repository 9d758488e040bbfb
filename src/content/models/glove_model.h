#pragma once

#include "content/models/model_parts.h"
#include "engine/animation/mesh_animator.h"

namespace content {

/// An opponent's hand: a glove about 3 across, palm down and fingers about to -z, whose cuff is in `kSideSlot`.
struct GloveModel {
  Ref<SceneObject> model;
  Ref<MeshRenderer> renderer;
  /// Plays "Open" and "Grab", each of which holds its last pose. It starts open.
  Ref<MeshAnimator> animator;
};

/// Adds the glove as a child of the hand. Its fingers close just above the hand's origin, where a bunch hangs.
GloveModel DressGlove(SceneObject& hand);

}  // namespace content
