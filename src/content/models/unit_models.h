#pragma once

#include "content/models/model_parts.h"
#include "engine/animation/mesh_animator.h"

namespace content {

enum class Figure { Grunt, Archer, Giant };

/// A unit's figure. It stands on y = 0 and faces +z, and its body is in `kSideSlot`. It has the clips "Idle1" to
/// "Idle4", "Jog", "Push", "Attack", "Special" and "Death", and starts with the first.
struct UnitModel {
  /// Carries the renderer and the animator.
  Ref<SceneObject> model;
  Ref<MeshRenderer> renderer;
  Ref<MeshAnimator> animator;
  /// The archer's alone: the drawing hand, and the middle of the bow string, which stays tied to the bow wherever
  /// it is put. His "Attack" raises "releaseArrow" after 0.9 s.
  Ref<SceneObject> hand;
  Ref<SceneObject> string;
};

/// Adds the figure as a child of the unit.
UnitModel DressUnit(SceneObject& unit, Figure figure);

/// How many dummies of one figure make a full bunch.
inline constexpr int kDummiesInBunch = 5;

/// A figure that hangs by its collar and kicks.
struct DummyModel {
  /// At the point that it hangs from, so it stays in the hand when this is scaled.
  Ref<SceneObject> hips;
  /// Below the hips; carries the renderer.
  Ref<SceneObject> model;
  Ref<MeshRenderer> renderer;
};

/// Hangs the bunch's dummy of that index from the object. All of one bunch hang from the same point, and reach
/// about 2.2 below it (giants 3.2).
DummyModel DressDummy(SceneObject& dummy, Figure figure, int index);

inline constexpr int kArrowGrades = 3;

/// Adds an arrow as a child of the object; grade 0 is the plainest. It points the way that the object moves.
void DressArrow(SceneObject& arrow, int grade);

}  // namespace content
