/*
 * Reads a level file into LevelData and refuses one whose pieces do not fit together. The map's
 * size comes first, then the sides, then the areas, and each reader is given the level as filled
 * so far, to check a new piece against the earlier ones. Kings and colours are looked up by name
 * among the registered assets and copied into the side. Rings are compared as squares along x and
 * z, and areas with each other as circles.
 */
#include "content/levels/level_data.h"

#include <cmath>

#include <fmt/format.h>

#include "content/battle/ring.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

using battle::EnvironmentTypes;
using game_data::AreaType;

/// How far a side's walls and towers can reach from its castle when the battle starts.
constexpr float kSideReach = kLargestRingHalfExtent + 1;

/// An asset of assets/data/sides.json, by the name in the field.
template <class T>
T ReadIdentity(const AssetField& field, std::string_view folder) {
  const Asset<T> asset = Resources::Load<T>(fmt::format("{}/{}", folder, field.As<std::string>()));
  // Refuse must not return here, as the next line dereferences the asset.
  if (!asset) field.Refuse("is no name of assets/data/sides.json");
  return *asset;
}

/// Whether the point lies within a square of that half extent about the centre.
bool IsWithin(Vec3 point, Vec3 center, float halfExtent) {
  // Strict, so a point right on the edge counts as outside and squares may touch.
  return std::abs(point.x - center.x) < halfExtent && std::abs(point.z - center.z) < halfExtent;
}

/// Whether something that reaches that far from the point stays on the map.
bool FitsMap(Vec3 point, float reach, Vec3 mapSize) {
  // The map is centred on the origin. One that is 60 wide spans -30 to 30, so with a side's reach
  // of 15 a castle may stand at x = 15 but no further out.
  return std::abs(point.x) + reach <= mapSize.x / 2 && std::abs(point.z) + reach <= mapSize.z / 2;
}

/// Any of an opponent's four fields may be left out.
battle::AiTemperament ReadTemperament(const AssetField& side) {
  battle::AiTemperament temperament;
  // A field that is left out keeps the temperament's default.
  const auto read = [&](std::string_view name, float& value, float min, float max) {
    if (side[name].Exists()) value = side[name].InRange(min, max);
  };
  if (side["policy"].Exists()) {
    temperament.initialPolicy = side["policy"].OneOf<battle::StateTypes>(battle::kStateTypeNames);
  }
  read("policyWeight", temperament.policyWeight, 0, 1);
  read("responseInterval", temperament.responseInterval, 0.05f, 1000);
  read("handSpeed", temperament.collectorSpeed, 0.1f, 100);
  return temperament;
}

/// `level` holds the sides before this one.
SideData ReadSide(const AssetField& field, const LevelData& level) {
  // The first side is the player's: its temperament stays at the defaults, and such fields are not
  // even looked at.
  const SideData side{
      .id = field["id"].As<int>(),
      .king = ReadIdentity<game_data::EnemyData>(field["king"], "EnemyData"),
      .color = ReadIdentity<game_data::ColorData>(field["color"], "ColorData"),
      .position = ReadGroundPoint(field["position"]),
      .temperament = level.sides.empty() ? battle::AiTemperament() : ReadTemperament(field),
  };
  // The number of earlier sides is the id that this one must have, which keeps ids equal to
  // indices into `sides`: the third side has id 2.
  if (side.id != std::ssize(level.sides)) {
    field["id"].Refuse(fmt::format("must be {}: the ids count up from the player's 0", level.sides.size()));
  }
  if (!FitsMap(side.position, kSideReach, level.mapSize)) field["position"].Refuse("puts the ring outside the map");
  for (const SideData& other : level.sides) {
    // Compares the colours themselves, so two names for one shade are refused as well.
    if (side.color.color == other.color.color) field["color"].Refuse(fmt::format("is that of side {}", other.id));
    // Two squares of half extent 15 overlap when their centres are less than 30 apart on both
    // axes; 30 on one axis is enough.
    if (IsWithin(side.position, other.position, 2 * kSideReach)) {
      field["position"].Refuse(fmt::format("lets the ring overlap that of side {}", other.id));
    }
  }
  return side;
}

/// `level` holds all sides, and the areas before this one.
AreaData ReadArea(const AssetField& field, const LevelData& level) {
  // At 1 the points of the rim would be no distance apart.
  constexpr float kFinestResolution = 0.95f;
  AreaData area{
      .type = field["type"].OneOf<AreaType>(
          {{"Gold", AreaType::Gold}, {"Stone", AreaType::Stone}, {"Train", AreaType::Train}}),
      .position = ReadGroundPoint(field["position"]),
  };
  if (field["radius"].Exists()) area.radius = field["radius"].InRange(1.0f, 5.0f);
  if (field["resolution"].Exists()) area.resolution = field["resolution"].InRange(0.0f, kFinestResolution);
  // Leaves a margin of 1: at the default radius of 2.5 the centre must be at least 3.5 from the
  // map's edge.
  if (!FitsMap(area.position, area.radius + 1, level.mapSize)) {
    field["position"].Refuse("puts the area outside the map");
  }
  for (const SideData& side : level.sides) {
    // Measured from the ring's smallest extent, 9, and not from the largest as between sides. At a
    // radius of 2.5 the centre must be 11.5 away along x or z.
    if (IsWithin(area.position, side.position, kRingHalfExtent + area.radius)) {
      field["position"].Refuse(fmt::format("lets the area overlap the ring of side {}", side.id));
    }
  }
  for (const AreaData& other : level.areas) {
    // Areas may touch: two of radius 2.5 can lie exactly 5 apart.
    if (glm::distance(area.position, other.position) < area.radius + other.radius) {
      field["position"].Refuse("lets the area overlap an earlier one");
    }
  }
  return area;
}

}  // namespace

Vec3 ReadGroundPoint(const AssetField& field) {
  // The pair's second number is z, although Vec2 calls it y.
  const Vec2 point = field.As<Vec2>();
  return {point.x, 0, point.y};
}

LevelData ReadLevel(const AssetField& root) {
  constexpr float kLargestMap = 200;
  // Width and length may be 0 as far as this goes; the check of each side's ring is what demands
  // at least 30 of both.
  LevelData level{
      .environment = root["environment"].OneOf<EnvironmentTypes>(
          {{"Grass", EnvironmentTypes::Grass}, {"Sand", EnvironmentTypes::Sand}, {"Snow", EnvironmentTypes::Snow}}),
      .mapSize = {root["map"]["width"].InRange(0.0f, kLargestMap), root["map"]["height"].InRange(25.0f, kLargestMap),
                  root["map"]["length"].InRange(0.0f, kLargestMap)},
  };
  // A side is added only after it has been read, so it is never compared with itself.
  for (const AssetField& side : root["sides"].Items()) level.sides.push_back(ReadSide(side, level));
  if (level.sides.size() < 2) root["sides"].Refuse("must hold the player and at least one opponent");
  // After the sides, because an area is checked against every ring. A level may have no areas.
  if (root["areas"].Exists()) {
    for (const AssetField& area : root["areas"].Items()) level.areas.push_back(ReadArea(area, level));
  }
  return level;
}

std::string LevelFile(std::string_view name) { return fmt::format("assets/levels/{}.json", name); }

LevelData LoadLevel(std::string_view name) { return ReadAsset(LevelFile(name), ReadLevel); }

}  // namespace content
