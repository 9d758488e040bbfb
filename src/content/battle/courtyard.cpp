#include "content/battle/courtyard.h"

#include <algorithm>
#include <cmath>

#include "content/models/fortifications.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/time/time.h"

namespace content {
namespace {

constexpr float kTileSize = 3;
constexpr int kTilesInStrip = 8;
constexpr float kStripLength = kTilesInStrip * kTileSize;

/// Light and dark tiles in turn from the origin along +x, one unit deep.
Asset<Mesh> StripMesh() {
  MeshBuilder mesh;
  for (int tile = 0; tile < kTilesInStrip; ++tile) {
    const float left = static_cast<float>(tile) * kTileSize;
    mesh.Slot(tile % 2).Face({{left, 0, 0}, {left, 0, 1}, {left + kTileSize, 0, 1}, {left + kTileSize, 0, 0}});
  }
  return mesh.Build();
}

/// A bright colour is paled less, or it would pass for sand. At a darkness of 1 it is itself.
Color Paled(Color color, float darkness) {
  constexpr Color kPaving = Color::Hex(0xFFFAF0);
  constexpr float kLeastDarkness = 0.27f;
  const float brightness = 0.35f * color.r + 0.55f * color.g + 0.1f * color.b;
  return Lerp(kPaving, color, darkness / std::max(1 - brightness, kLeastDarkness));
}

int CellOf(float place, float cellSize) { return static_cast<int>(std::floor(place / cellSize)); }

}  // namespace

Tiles TilesOf(Color color, std::span<const Color> ground) {
  constexpr float kLightDarkness = 0.13f;
  constexpr float kDarkDarkness = 0.185f;
  // In CIELAB. Less between the light tiles and the ground does not read at a glance, as a paler blue on snow did;
  // less between the dark tiles and the side's colour hides its figures.
  constexpr float kGroundContrast = 25;
  constexpr float kFigureContrast = 15;
  constexpr float kStep = 0.01f;
  const auto deepened = [color](float deepening) {
    return Tiles{.light = Paled(color, kLightDarkness + deepening), .dark = Paled(color, kDarkDarkness + deepening)};
  };
  const auto standsOut = [ground](const Tiles& tiles) {
    return std::ranges::all_of(ground,
                               [&](Color shade) { return ColorDifference(tiles.light, shade) >= kGroundContrast; });
  };
  float deepening = 0;
  while (!standsOut(deepened(deepening)) &&
         ColorDifference(deepened(deepening + kStep).dark, color) >= kFigureContrast) {
    deepening += kStep;
  }
  return deepened(deepening);
}

bool Courtyard::Covers(Vec3 point) const {
  const Vec3 beyond = glm::abs(point - _land.Center()) - _land.Size() / 2.0f;
  return _opacity > 0 && std::max(beyond.x, beyond.z) < kWallThickness / 2;
}

void Courtyard::LateUpdate() {
  constexpr float kFadeSeconds = 1.2f;
  const battle::CastleWallController& ring = *_fields.ring;
  if (std::ranges::none_of(ring.Walls(), &battle::CityWall::IsDestroyed)) {
    _land = {ring.Corners()[2]->Object().Position(), ring.Corners()[0]->Object().Position()};
    return;
  }
  _opacity -= Time::Delta() / kFadeSeconds;
  if (_opacity <= 0) SetComponentEnabled(false);
}

void Courtyard::Draw(DrawList& list) {
  const Color light = _tiles.light.WithAlpha(_opacity);
  const Color dark = _tiles.dark.WithAlpha(_opacity);

  MeshInstance strip;
  strip.SetCutout({.center = _land.Center(), .halfWidth = _land.Size().x / 2});
  for (int row = CellOf(_land.min.z, kTileSize); row <= CellOf(_land.max.z, kTileSize); ++row) {
    const float near = std::max(static_cast<float>(row) * kTileSize, _land.min.z);
    const float far = std::min(static_cast<float>(row + 1) * kTileSize, _land.max.z);
    strip.SetSlot(std::abs(row % 2), light, false);
    strip.SetSlot(1 - std::abs(row % 2), dark, false);
    for (int column = CellOf(_land.min.x, kStripLength); column <= CellOf(_land.max.x, kStripLength); ++column) {
      const Transform place{.position = {static_cast<float>(column) * kStripLength, 0, near},
                            .scale = {1, 1, far - near}};
      strip.world = RowsOf(place.Matrix());
      if (far > near) list.Add(Shared<StripMesh>(), strip);
    }
  }
}

}  // namespace content
