#pragma once

#include <vector>

#include "content/models/emblems.h"
#include "content/models/model_parts.h"
#include "engine/animation/mesh_animator.h"

// The capture areas. Each function adds one child to the area's object. They look their best from -z.

namespace content {

/// All three fit a circle of this radius on y = 0, and are less than 3 high.
inline constexpr float kAreaRadius = 2.5f;

/// Returns the child.
SceneObject& DressGoldPile(SceneObject& area);

struct QuarryModel {
  Ref<SceneObject> content;
  /// At the mouth of the mine; its rails run to `cartTarget`.
  Ref<SceneObject> cart;
  Ref<SceneObject> cartTarget;
  /// The cart's load.
  Ref<SceneObject> stones;
  /// The hill, the ground and the rails, in slots 0 and 1.
  Ref<MeshRenderer> mainRenderer;
  /// For those two slots. They start with the normal one.
  SharedMaterial normalMaterial;
  SharedMaterial transparentMaterial;
  /// The others: the cart, its load and the miner.
  std::vector<Ref<MeshRenderer>> renderers;
};

QuarryModel DressQuarry(SceneObject& area);

struct TrainingYardModel {
  Ref<SceneObject> content;
  /// Pivots at its foot and faces the trainer, so a negative turn about its x axis knocks it back.
  Ref<SceneObject> puppet;
  /// Carries the renderer, whose clothes are in `kSideSlot`, and the animator, which raises "hitPuppet" at each blow.
  Ref<SceneObject> trainer;
  Ref<MeshRenderer> trainerRenderer;
  Ref<MeshAnimator> trainerAnimator;
};

TrainingYardModel DressTrainingYard(SceneObject& area);

/// A pole with a white flag and a round board, at the area's far left edge.
struct SignModel {
  Ref<SceneObject> content;
  /// On top of the pole, 3.6 high. Its face is to +z, so it can be turned to look at the camera.
  Ref<SceneObject> board;
};

SignModel DressSign(SceneObject& area, Emblem emblem);

}  // namespace content
