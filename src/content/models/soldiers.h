#pragma once

#include "content/layer.h"
#include "engine/animation/rigged_mesh.h"

// The rigged meshes of the little people. Each call builds one anew: ask through `Shared`.

namespace content {

Asset<RiggedMesh> GruntMesh();
Asset<RiggedMesh> GiantMesh();

/// Has a bone "Bow". The string is no part of the mesh.
Asset<RiggedMesh> ArcherMesh();
/// Where the archer's bow and his right fist are at rest.
Transform ArcherBowPlace();
Vec3 ArcherDrawingHand();

/// A grunt with a wooden sword, whose clip "Work" raises "hitPuppet".
Asset<RiggedMesh> TrainerMesh();
/// Swings a pickaxe in his clip "Work", and wears no side's colour.
Asset<RiggedMesh> MinerMesh();

}  // namespace content
