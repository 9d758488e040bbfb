/*
 * Builds a loot crate from one board design, used for the four sides and, slightly enlarged, for
 * the lid. DressCrate picks the meshes for the loot through MeshesOf, adds the contents, lid and
 * sides as children, and returns the lid and the sides with the rotations that open them. The rows
 * of kLooks must stay in the order of Loot, whose value is their index.
 */
#include "content/models/crate_model.h"

#include <array>

#include "content/models/emblems.h"
#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using namespace paint;

constexpr float kHalf = kCrateSize / 2;
constexpr float kBeam = 0.26f;

struct CrateLook {
  Color planks;
  Color frame;
  Emblem emblem;
};

/// By `Loot`.
constexpr std::array<CrateLook, 3> kLooks{{
    {kLeather, kBronze, Emblem::Coin},
    {kViolet, kSlate, Emblem::Diamond},
    {kGreen, kLeather, Emblem::Helmet},
}};

/// One face of the crate, about the origin and facing +z.
void AddBoard(MeshBuilder& mesh, const CrateLook& look) {
  constexpr float kPlank = (kCrateSize - kBeam) / 3;
  for (const float row : {-1.0f, 0.0f, 1.0f}) {
    mesh.Paint(row == 0 ? look.planks : look.planks * 0.88f);
    mesh.Box({0, row * kPlank, -0.08f}, {kCrateSize - kBeam, kPlank, 0.1f});
  }
  // Each beam runs from -0.74 to 1 along its edge, so it fills one corner and stops short of the
  // other. Four quarter turns then cover all the corners once, with no two beams overlapping.
  for (const float roll : {0.0f, 90.0f, 180.0f, 270.0f}) {
    mesh.At(Placed({}, {0, 0, roll}), [&] {
      mesh.Paint(look.frame).Box({kBeam / 2, kHalf - kBeam / 2, -0.04f}, {kCrateSize - kBeam, kBeam, 0.2f}, 0.04f);
    });
  }
  mesh.At(Placed({0, 0, -0.03f}, {}, 1.2f), [&] { AddEmblem(mesh, look.emblem); });
}

void AddContents(MeshBuilder& mesh, Loot loot) {
  mesh.Paint(kDarkWood).Box({0, 0.06f, 0}, {kCrateSize - 0.1f, 0.12f, kCrateSize - 0.1f});
  if (loot == Loot::Gold) {
    mesh.At(Placed({0, 0.12f, 0}, {}), [&] { AddCoinHeap(mesh, 0.7f); });
  } else if (loot == Loot::Diamonds) {
    mesh.Around(3, [&] { mesh.At(Placed({0, 0.1f, 0.25f}, {22, 0, 0}, 0.42f), [&] { AddGem(mesh, kIce); }); });
  } else {
    mesh.Paint(kStraw).Mottle(0.12f).Jitter(0.08f).Dome({0, 0.12f, 0}, 0.8f, 0.3f);
  }
}

struct CrateMeshes {
  Asset<Mesh> panel;
  Asset<Mesh> lid;
  Asset<Mesh> contents;
};

CrateMeshes BuildCrate(Loot loot) {
  const CrateLook& look = kLooks.at(static_cast<size_t>(loot));
  MeshBuilder panel;
  // Raised by half its size, the board has its foot at the origin, which makes that edge the
  // hinge.
  panel.At(Placed(kUp * kHalf, {}), [&] { AddBoard(panel, look); });
  MeshBuilder lid;
  // Turned to face up, with the emblem's top towards +z so that it reads upright from -z. At 1.1
  // times the size, it overhangs the sides by 0.1.
  lid.At(Placed({}, {-90, 180, 0}, 1.1f), [&] { AddBoard(lid, look); });
  MeshBuilder contents;
  AddContents(contents, loot);
  return {panel.Build(), lid.Build(), contents.Build()};
}

// Shared takes the loot as a template argument, so the run-time value has to be matched to one by
// hand. A new kind of loot needs its own branch, or it gets the crate for units.
const CrateMeshes& MeshesOf(Loot loot) {
  if (loot == Loot::Gold) return Shared<BuildCrate, Loot::Gold>();
  return loot == Loot::Diamonds ? Shared<BuildCrate, Loot::Diamonds>() : Shared<BuildCrate, Loot::Units>();
}

}  // namespace

CrateModel DressCrate(SceneObject& crate, Loot loot) {
  const CrateMeshes& meshes = MeshesOf(loot);
  AddPart(crate, "Contents", meshes.contents);
  CrateModel parts{.lid = AddPart(crate, "Lid", meshes.lid, kUp * (kCrateSize + 0.14f), Shadow::Outline).Object()};
  for (const float bearing : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const Quat facing = AngleAxis(bearing, kUp);
    SceneObject& panel =
        AddPart(crate, "Panel", meshes.panel, facing * Vec3(0, 0.05f, kHalf), Shadow::Outline).Object();
    panel.SetLocalRotation(facing);
    // The bearing is the same as in the closed rotation, so opening changes the pitch alone and
    // the side falls outwards.
    parts.panels.push_back({panel, {88, bearing, 0}});
  }
  return parts;
}

}  // namespace content
