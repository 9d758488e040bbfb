#pragma once

#include "engine/animation/rigged_mesh.h"
#include "engine/render/mesh.h"

/// A battlefield that shows all that the renderer can do, for its tests and its benchmark.
namespace trial {

/// The slot that takes a side's colour.
inline constexpr int kSideSlot = 1;

/// With the clips "Jog" and "Push".
engine::Asset<engine::RiggedMesh> MakeSoldier();
engine::Asset<engine::Mesh> MakeWallSection();
engine::Asset<engine::Mesh> MakeTower();
engine::Asset<engine::Mesh> MakeKeep();
engine::Asset<engine::Mesh> MakeGoldPile();
engine::Asset<engine::Mesh> MakeTree();
engine::Asset<engine::Mesh> MakeGround();

}  // namespace trial
