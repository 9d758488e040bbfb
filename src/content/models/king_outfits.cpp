/*
 * Builds the heads and weapons that set the kings apart. A head function stacks a face, optional
 * hair and a hat, with its origin at the neck; a weapon function draws upright about its grip.
 * `Outfit` runs one of each, and moves the weapon into the fist. The builder keeps its paint from
 * one shape to the next, and several helpers rely on that, so the order of calls decides colours.
 */
#include "content/models/king_outfits.h"

#include <utility>

#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using namespace paint;

/// The height above the neck at which a hat sits.
constexpr float kBrow = 0.74f;

void AddFace(MeshBuilder& mesh, Color skin) {
  // Starts 0.05 below the neck joint, at 1.4 in the body, which is just where the robe ends.
  mesh.Paint(skin).Lathe({}, {{0.25f, -0.05f}, {0.52f, 0.16f}, {0.52f, 0.76f}, {0.3f, 0.98f}, {0, 1}});
  mesh.Paint(kBlush).Ellipsoid({0, 0.4f, 0.52f}, {0.12f, 0.1f, 0.12f}, 5);
  mesh.Mirrored([&] { mesh.Paint(kInk).Box({0.17f, 0.55f, 0.47f}, {0.11f, 0.19f, 0.06f}); });
}

// The halves start at height 0.29 under the nose. A `tipHeight` above that curls the ends up, as
// 0.46 does, and one below it lets them droop, as 0.05 does.
void AddMoustache(MeshBuilder& mesh, Color hair, float tipHeight) {
  mesh.Paint(hair).Mirrored([&] { mesh.Rod({0.02f, 0.29f, 0.54f}, {0.48f, tipHeight, 0.56f}, 0.11f, 0.02f, 4); });
}

void AddBeard(MeshBuilder& mesh, Color hair, float length) {
  // Hangs `length` below the neck joint. At 0.45 the point is at -0.45 and the beard is 0.36 wide
  // to each side at -0.15.
  mesh.Paint(hair).Lathe({0, 0, 0.26f}, {{0, -length}, {0.36f, -length / 3}, {0.44f, 0.16f}, {0, 0.3f}}, 6);
}

/// Hair or cloth around the back and the sides of the head, from the brow down.
void AddNeckGuard(MeshBuilder& mesh, float flare) {
  // Takes the paint that was set last, such as that of the moustache before it. The shift to the
  // back keeps the face free: even a flare of 0.72 comes forward only to 0.52, level with the
  // front of the face.
  mesh.Lathe({0, 0, -0.2f}, {{0, 0.1f}, {flare, 0.1f}, {0.54f, kBrow + 0.04f}});
}

void CrownHead(MeshBuilder& mesh) {
  AddFace(mesh, kSkin);
  AddBeard(mesh, kSnow, 0.45f);
  AddMoustache(mesh, kSnow, 0.24f);
  AddNeckGuard(mesh, 0.56f);
  mesh.Paint(kRed).Dome({0, kBrow + 0.1f, 0}, 0.5f, 0.36f);
  // Repeats its first point at the end, which closes the band on the inside too.
  mesh.Paint(kGold).Lathe({0, kBrow, 0}, {{0.5f, 0}, {0.6f, 0}, {0.64f, 0.24f}, {0.5f, 0.24f}, {0.5f, 0}});
  mesh.Around(6, [&] {
    mesh.Paint(kGold).Rod({0, kBrow + 0.16f, 0.52f}, {0, kBrow + 0.66f, 0.68f}, 0.22f, 0.03f, 4);
    mesh.Sphere({0, kBrow + 0.68f, 0.68f}, 0.1f, 4);
  });
  mesh.Paint(kBlue).Sphere({0, kBrow + 0.14f, 0.62f}, 0.12f, 4);
}

void PharaohHead(MeshBuilder& mesh) {
  constexpr int kStripes = 7;
  AddFace(mesh, kTan);
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const float height = 0.17f * static_cast<float>(stripe);
    // The half width at a height. A stripe's upper width is the next one's lower width, so the
    // cloth has no steps: it narrows from 1.02 at the bottom to about 0.38 at 7 * 0.17 = 1.19.
    const auto half = [](float y) { return 1.02f - 0.45f * y * y; };
    const float low = half(height);
    const float high = half(height + 0.17f);
    mesh.Paint(stripe % 2 == 0 ? kGold : kBlue);
    mesh.At({.position = {0, height, -0.2f}, .scale = {1, 1, 0.56f}}, [&] { mesh.Taper({}, low, high, 0.17f); });
  }
  mesh.Paint(kGold).Dome({0, kBrow, 0}, 0.58f, 0.44f).Rod({0, 0.12f, 0.44f}, {0, -0.34f, 0.56f}, 0.1f, 0.14f, 4);
  mesh.Paint(kTeal).Rod({0, kBrow, 0.54f}, {0, kBrow + 0.44f, 0.56f}, 0.07f, 0.15f, 4);
}

void PadishahHead(MeshBuilder& mesh) {
  AddFace(mesh, kSkin);
  AddMoustache(mesh, kSlate, 0.46f);
  AddNeckGuard(mesh, 0.5f);
  mesh.Paint(kSnow).Ellipsoid({0, kBrow + 0.42f, -0.06f}, {0.86f, 0.52f, 0.8f}, 10);
  mesh.Mirrored([&] {
    // The mirrored copy leans the other way, so the two rings cross.
    mesh.At(Placed({0, kBrow + 0.36f, -0.06f}, {0, 0, 20}), [&] { mesh.Paint(kSteel).Torus({}, 0.72f, 0.15f, 10); });
  });
  mesh.Paint(kRed).Dome({0, kBrow + 0.82f, -0.06f}, 0.36f, 0.36f).Sphere({0, kBrow + 0.36f, 0.8f}, 0.17f, 5);
  mesh.At(Placed({0, kBrow + 0.44f, 0.76f}, {-8, 0, 0}),
          [&] { mesh.Paint(kTeal).Lathe({}, {{0, 0}, {0.2f, 0.6f}, {0, 1}}, 4); });
}

void SharanPrinceHead(MeshBuilder& mesh) {
  AddFace(mesh, kTan);
  AddBeard(mesh, kSlate, 0.22f);
  // This cream also colours the dome, the side cloths and the tail below, up to the next `Paint`.
  AddNeckGuard(mesh.Paint(kCream), 0.72f);
  mesh.Dome({0, kBrow, -0.04f}, 0.62f, 0.4f);
  mesh.Mirrored([&] { mesh.Rod({0.48f, kBrow, 0.05f}, {0.66f, -0.35f, 0.16f}, 0.16f, 0.27f, 4); });
  mesh.Rod({0, 0.6f, -0.5f}, {0, -0.5f, -0.95f}, 0.42f, 0.06f, 4);
  mesh.Paint(kSlate).Torus({0, kBrow + 0.1f, -0.04f}, 0.6f, 0.09f, 8);
  mesh.Paint(kGold).Torus({0, kBrow + 0.24f, -0.04f}, 0.52f, 0.08f, 8);
  mesh.Paint(kTeal).Sphere({0, kBrow + 0.18f, 0.58f}, 0.14f, 4);
}

void ShogunHead(MeshBuilder& mesh) {
  AddFace(mesh, kSkin);
  AddMoustache(mesh, kInk, 0.05f);
  mesh.Paint(kSlate).Dome({0, kBrow, 0}, 0.62f, 0.5f);
  // Tilted up in front, to clear the eyes: the edge there rises from 0.5 to about 0.84, and sinks
  // at the back to cover the neck.
  mesh.At(Placed({0, kBrow - 0.1f, -0.08f}, {-20, 0, 0}), [&] {
    mesh.Paint(kRed).Lathe({}, {{0, 0}, {0.98f, -0.14f}, {0.8f, 0.04f}});
    mesh.Paint(kSlate).Lathe({}, {{0.8f, 0.04f}, {0.56f, 0.32f}, {0, 0.4f}});
  });
  mesh.At(Placed({0, kBrow + 0.22f, 0.62f}, {-18, 0, 0}), [&] {
    // The ball is drawn before the mirroring, so there is one. The horn's outline starts at x = 0,
    // where its two halves meet.
    mesh.Paint(kGold).Sphere({}, 0.17f, 6).Mirrored([&] {
      mesh.Prism({}, {{0, -0.08f}, {0.5f, 0.12f}, {0.76f, 0.55f}, {0.7f, 1.05f}, {0.48f, 0.5f}, {0, 0.18f}}, 0.1f);
    });
  });
}

void SpartanHead(MeshBuilder& mesh) {
  AddFace(mesh, kSkin);
  AddBeard(mesh, kLeather, 0.25f);
  AddNeckGuard(mesh.Paint(kBronze), 0.6f);
  mesh.Dome({0, kBrow - 0.02f, -0.02f}, 0.62f, 0.46f).Box({0, 0.64f, 0.54f}, {0.11f, 0.36f, 0.08f});
  mesh.Mirrored([&] { mesh.Rod({0.44f, kBrow, 0.26f}, {0.38f, 0.02f, 0.44f}, 0.2f, 0.12f, 4); });
  // The quarter turn lays the outline's x axis from front to back, with positive x behind, so the
  // crest's end at 1.05 hangs down over the neck. The gold holder is thicker than the crest, 0.32
  // against 0.26, and shows on both sides of it.
  mesh.At(Placed({0, kBrow, 0}, {0, 90, 0}), [&] {
    mesh.Paint(kGold).Prism({}, {{-0.4f, 0.3f}, {-0.3f, 0.56f}, {0.2f, 0.6f}, {0.62f, 0.2f}, {0.5f, 0}}, 0.32f);
    mesh.Paint(kRed).Prism(
        {},
        {{-0.3f, 0.4f}, {-0.72f, 0.8f}, {-0.25f, 1.14f}, {0.4f, 1.1f}, {0.95f, 0.6f}, {1.05f, -0.35f}, {0.55f, 0.1f}},
        0.26f);
  });
}

void VikingHead(MeshBuilder& mesh) {
  AddFace(mesh, kSkin);
  AddBeard(mesh, kGinger, 0.7f);
  AddMoustache(mesh, kGinger, 0.12f);
  AddNeckGuard(mesh, 0.58f);
  mesh.Paint(kSteel)
      .Dome({0, kBrow, -0.03f}, 0.6f, 0.52f)
      .Paint(kIron)
      .Torus({0, kBrow + 0.04f, -0.03f}, 0.6f, 0.1f, 8);
  mesh.Paint(kCream).Mirrored([&] {
    mesh.Rod({0.42f, kBrow + 0.22f, 0}, {0.95f, kBrow + 0.36f, 0}, 0.21f, 0.18f);
    // The ball covers the elbow between the level and the rising part of the horn, which runs out
    // to a point.
    mesh.Sphere({0.94f, kBrow + 0.36f, 0}, 0.19f, 6)
        .Rod({0.96f, kBrow + 0.38f, 0}, {1.05f, kBrow + 1.05f, 0.05f}, 0.18f, 0);
  });
}

// Weapons stand along y, with the grip at the origin.

void AddShaft(MeshBuilder& mesh, Color color, float top) {
  // `top` is a height and the cylinder takes a length, so the part below the grip is added: a top
  // of 1 makes 1.35. The paint stays set for what follows.
  mesh.Paint(color).Cylinder({0, -0.35f, 0}, 0.07f, top + 0.35f, 5);
}

void AddHilt(MeshBuilder& mesh) {
  AddShaft(mesh, kLeather, 0.2f);
  // Ends with steel paint, which the blades drawn next rely on. They start at 0.25, inside the
  // guard.
  mesh.Paint(kGold).Box({0, 0.22f, 0}, {0.46f, 0.1f, 0.18f}).Paint(kSteel);
}

void Sceptre(MeshBuilder& mesh) {
  AddShaft(mesh, kGold, 1);
  mesh.Taper({0, 0.85f, 0}, 0.08f, 0.22f, 0.2f, 6).Paint(kRed).Sphere({0, 1.18f, 0}, 0.22f, 6);
}

void Ankh(MeshBuilder& mesh) {
  AddShaft(mesh, kGold, 1);
  // A torus lies flat, so it is stood up by 90 degrees. Its lower edge, at 1.2 - 0.21 - 0.08 =
  // 0.91, runs into the crossbar.
  mesh.Box({0, 0.9f, 0}, {0.6f, 0.13f, 0.13f}).At(Placed({0, 1.2f, 0}, {90, 0, 0}), [&] {
    mesh.Torus({}, 0.21f, 0.08f, 6);
  });
}

void Mace(MeshBuilder& mesh) {
  AddShaft(mesh, kGreen, 0.9f);
  mesh.Paint(kGold).Lathe({0, 0.8f, 0}, {{0, 0}, {0.28f, 0.18f}, {0.2f, 0.4f}, {0, 0.7f}}, 6);
}

void Scimitar(MeshBuilder& mesh) {
  AddHilt(mesh);
  mesh.Prism({}, {{-0.08f, 0.25f}, {0.08f, 0.25f}, {0.16f, 0.8f}, {0.55f, 1.45f}, {0.02f, 1.2f}, {-0.14f, 0.75f}},
             0.07f);
}

void Katana(MeshBuilder& mesh) {
  AddHilt(mesh);
  mesh.Prism({}, {{-0.07f, 0.25f}, {0.07f, 0.25f}, {0.1f, 1}, {0.2f, 1.7f}, {0.03f, 1.5f}, {-0.06f, 1}}, 0.07f);
}

void Spear(MeshBuilder& mesh) {
  AddShaft(mesh, kDarkWood, 1.5f);
  mesh.Paint(kSteel).Lathe({0, 1.4f, 0}, {{0, 0}, {0.2f, 0.2f}, {0, 0.7f}}, 4);
}

void Axe(MeshBuilder& mesh) {
  AddShaft(mesh, kDarkWood, 1.25f);
  mesh.Paint(kSteel).Prism({0, 0.95f, 0}, {{0, -0.12f}, {0.45f, -0.36f}, {0.58f, 0}, {0.45f, 0.36f}, {0, 0.12f}},
                           0.12f);
}

KingOutfit Outfit(std::string name, void (*addHead)(MeshBuilder&), void (*addWeapon)(MeshBuilder&)) {
  MeshBuilder head;
  addHead(head);
  MeshBuilder weapon;
  // Moves the grip from the origin to the fist, which leaves the mesh's origin at the shoulder.
  // The weapon then swings about the same point as the arm and stays in the hand. It leans forward
  // and outward.
  weapon.At(Placed(kKingFist, {22, 0, -16}), [&] { addWeapon(weapon); });
  return {std::move(name), head.Build(), weapon.Build()};
}

}  // namespace

// The order is that of the outfits in `KingModel`, and the first is the one a king wears at the
// start.
std::vector<KingOutfit> KingOutfits() {
  return {
      Outfit("Crown", CrownHead, Sceptre),    Outfit("Pharaoh", PharaohHead, Ankh),
      Outfit("Padishah", PadishahHead, Mace), Outfit("SharanPrince", SharanPrinceHead, Scimitar),
      Outfit("Shogun", ShogunHead, Katana),   Outfit("Spartan", SpartanHead, Spear),
      Outfit("Viking", VikingHead, Axe),
  };
}

}  // namespace content
