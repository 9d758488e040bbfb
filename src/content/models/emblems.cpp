/*
 * Models the emblems for signs and crates, and the coin heap and the gem that other models use as
 * well. AddEmblem passes control to one helper for each emblem, and these draw in the builder's
 * current frame, so the caller settles place, turn and size. Rounded shapes are either turned to
 * face +z or modelled whole and squashed along z into relief.
 */
#include "content/models/emblems.h"

#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using namespace paint;

constexpr Color kGlint = Color::Hex(0xFFF08A);

// The lathe's axis is y, and the quarter turn lays it along +z. The gold profile ends on the rim
// at 0.14, and the bronze one goes on from there down to a face sunk to 0.08, on which the crown
// stands out.
void AddCoin(MeshBuilder& mesh) {
  mesh.At(Placed({}, {90, 0, 0}), [&] {
    mesh.Paint(kGold).Lathe({}, {{0, 0}, {0.52f, 0}, {0.52f, 0.12f}, {0.4f, 0.14f}}, 12);
    mesh.Paint(kBronze).Lathe({}, {{0.4f, 0.14f}, {0.37f, 0.08f}, {0, 0.08f}}, 12);
  });
  mesh.Paint(kGlint).Prism(
      {0, 0, 0.1f},
      {{-0.2f, -0.16f}, {0.2f, -0.16f}, {0.25f, 0.16f}, {0.1f, 0.03f}, {0, 0.22f}, {-0.1f, 0.03f}, {-0.25f, 0.16f}},
      0.08f);
}

void AddFlatDiamond(MeshBuilder& mesh) {
  mesh.At({.position = {0, -0.46f, 0.05f}, .scale = {0.6f, 0.62f, 0.12f}}, [&] { AddGem(mesh, kIce); });
}

void AddFlatHelmet(MeshBuilder& mesh) {
  mesh.At({.position = {0, 0, 0.05f}, .scale = {1, 1, 0.22f}}, [&] {
    mesh.Paint(kSkin).Lathe({}, {{0, -0.52f}, {0.24f, -0.5f}, {0.38f, -0.34f}, {0.38f, 0}});
    mesh.Paint(kSteel).Dome({0, -0.02f, 0}, 0.42f, 0.42f).Cone({0, 0.34f, 0}, 0.1f, 0.24f, 4);
    mesh.Paint(kIron).Cylinder({0, -0.08f, 0}, 0.54f, 0.12f);
    mesh.Mirrored([&] { AddPatch(mesh.Paint(kInk), {0.11f, -0.24f, 0.38f}, {0.09f, 0.15f}); });
  });
}

void AddStones(MeshBuilder& mesh) {
  mesh.Paint(kIron)
      .Rock({0.2f, -0.16f, 0.04f}, {0.34f, 0.3f, 0.14f}, 1)
      .Rock({-0.26f, -0.2f, 0.04f}, {0.28f, 0.26f, 0.14f}, 2);
  mesh.Paint(kRock).Rock({-0.02f, 0.12f, 0.1f}, {0.36f, 0.36f, 0.16f}, 3);
}

void AddSwords(MeshBuilder& mesh) {
  // The two swords differ by 0.04 in depth, so that the blades do not share a plane where they
  // cross.
  mesh.Mirrored([&](bool isMirrored) {
    mesh.At(Placed({0, 0, isMirrored ? 0.04f : 0.08f}, {0, 0, 42}), [&] {
      mesh.Paint(kSnow).Prism({}, {{-0.1f, -0.25f}, {0.1f, -0.25f}, {0.1f, 0.46f}, {0, 0.64f}, {-0.1f, 0.46f}}, 0.06f);
      mesh.Paint(kGold).Box({0, -0.28f, 0}, {0.4f, 0.1f, 0.1f}).Box({0, -0.44f, 0}, {0.11f, 0.28f, 0.08f});
    });
  });
}

}  // namespace

void AddEmblem(MeshBuilder& mesh, Emblem emblem) {
  switch (emblem) {
    case Emblem::Coin:
      return AddCoin(mesh);
    case Emblem::Diamond:
      return AddFlatDiamond(mesh);
    case Emblem::Helmet:
      return AddFlatHelmet(mesh);
    case Emblem::Stone:
      return AddStones(mesh);
    case Emblem::Swords:
      return AddSwords(mesh);
  }
}

// Lays coins in a sunflower spiral over a cone. The square root gives equal areas equal numbers of
// coins, and the count grows with the radius squared: 8 coins for 0.7 and 46 for 1.65. The outer
// frame turns to a coin's bearing before the inner one moves it out along z, so the basic tilt of
// 22 degrees is always downhill. A radius too small for one coin leaves the bare cone, without
// dividing by zero.
void AddCoinHeap(MeshBuilder& mesh, float radius) {
  constexpr float kCoinRadius = 0.27f;
  constexpr float kCoinsPerArea = 17;
  constexpr float kGoldenAngle = 137.5f;
  constexpr float kSteepness = 0.68f;
  mesh.Paint(kBronze).Cone({}, radius, radius * kSteepness, 10);
  const int count = RoundToInt(radius * radius * kCoinsPerArea);
  RandomStream tilts(1);
  for (int coin = 0; coin < count; ++coin) {
    const float out = radius * std::sqrt(static_cast<float>(coin) / static_cast<float>(count));
    const Vec3 place{0, (radius - out) * kSteepness + 0.03f, out};
    mesh.At(Placed({}, {0, kGoldenAngle * static_cast<float>(coin), 0}), [&] {
      mesh.At(Placed(place, Vec3(22, 0, 0) + tilts.InsideUnitSphere() * 22.0f), [&] {
        mesh.Paint(coin % 3 == 0 ? kGlint : kGold).Lathe({}, {{kCoinRadius, 0}, {kCoinRadius, 0.1f}, {0, 0.1f}}, 6);
      });
    });
  }
}

void AddGem(MeshBuilder& mesh, Color color) {
  mesh.Paint(color).Lathe({}, {{0, 0}, {1, 1}}, 6);
  mesh.Paint(Lerp(color, kWhite, 0.28f)).Lathe({}, {{1, 1}, {0.6f, 1.45f}, {0, 1.45f}}, 6);
}

}  // namespace content
