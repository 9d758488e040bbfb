#pragma once

#include "content/models/model_parts.h"

// The stonework of a side. What wears its colour is in `kSideSlot`.

namespace content {

/// Chest-high, so that those who push from behind a wall can be counted.
inline constexpr float kWallHeight = 1.65f;
inline constexpr float kWallThickness = 1;
inline constexpr float kSectionLength = 1;
/// Where the king stands.
inline constexpr float kKeepHeight = 4.7f;
/// From the castle's centre to the face of its walls, and to the middle of its turrets.
inline constexpr float kCastleFace = 2.55f;
inline constexpr float kTurretOffset = 2.15f;
inline constexpr float kTurretHeight = 5.1f;
inline constexpr float kDoorWidth = 1.5f;

/// Runs along x and is open at both ends. Its stone is in slot 0, as is a tower's.
Asset<Mesh> WallSectionMesh();
Asset<Mesh> CornerTowerMesh();

/// With its gateway to -z.
Asset<Mesh> CastleMesh();
/// What is left of a castle: no higher than a wall, since walls will pass over it.
Asset<Mesh> RuinMesh();
/// Reaches from its hinge along +x.
Asset<Mesh> DoorMesh();
/// A pole, with a pennant that flies along +x.
Asset<Mesh> FlagMesh();

/// Gold with a dark edge, which shows on grass, sand and snow. It lies flat, points along -x and is 0.8 wide along z,
/// so that a row of them one apart reads as a row of arrows.
void AddChevron(MeshBuilder& mesh);
/// The chevron alone.
Asset<Mesh> DropMarkerMesh();

}  // namespace content
