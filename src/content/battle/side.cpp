/*
 * Assembles one side of a battle under the session: castle, king, spawner, ring, economy and a
 * holder for units. Whoever plays the side comes last, through the callback in the options, which
 * receives references to what was built before it. The usual callback chooses a finger-driven or a
 * computer-driven controller by the side's id. Spawn and return points are children of the castle,
 * so their coordinates are relative to it.
 */
#include "content/battle/side.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/sides/economy_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "content/battle/castle.h"
#include "content/battle/king.h"
#include "content/battle/layers.h"
#include "content/battle/opponent.h"
#include "content/battle/ring.h"
#include "content/battle/units.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

/// Wider than an opponent's: the view goes along with a full hand, so the finger has only half of this to hit.
constexpr float kPlayerDropReach = 4;

// About the castle, the door's side first: that is the one the camera sees. A unit appears up to 1 further along x
// and z than its spawn point.
constexpr std::array<Vec3, 4> kSpawnPoints = {{{-0.5f, 0, -5.9f}, {5, 0, -0.5f}, {-5.9f, 0, -0.5f}, {-0.5f, 0, 5}}};
// The same order of sides as the spawn points: -z, +x, -x, +z.
constexpr std::array<Vec3, 4> kReturnPoints = {{{0, 0, -5.4f}, {5.4f, 0, 0}, {-5.4f, 0, 0}, {0, 0, 5.4f}}};

std::vector<Ref<SceneObject>> AddPoints(SceneObject& castle, const std::string& name, std::span<const Vec3> places) {
  std::vector<Ref<SceneObject>> points;
  for (const Vec3& place : places) points.emplace_back(castle.AddChild(name, place));
  return points;
}

void BuildSpawner(SceneObject& castle, bool noUpgradeMode) {
  SceneObject& spawner = castle.AddChild("Spawner");
  spawner.SetLayer(LayerNamed(kSpawnerLayer));
  // Stands on the castle's ground: a centre at 3 and a height of 6 span 0 to 6.
  spawner.Add<BoxCollider>({.center = {0, 3, 0}, .size = {5, 6, 5}, .isTrigger = true});
  spawner.Add<battle::UnitSpawnController>({
      .spawnPoints = AddPoints(castle, "SpawnPoint", kSpawnPoints),
      .unitsToSpawn = UnitTemplates(),
      .spawnerLayer = LayerMask::Of({kSpawnerLayer}),
      .noUpgradeMode = noUpgradeMode,
  });
}

}  // namespace

void AddUsualPlayer(const UnplayedSide& side) {
  if (side.data.id == battle::kPlayerId) {
    BuildPlayerHand(side.object, side.handPlaces);
    // A copy, since the side comes as const; only the drop reach differs from what BuildSide
    // filled in.
    battle::ActorController::Fields fields = side.fields;
    fields.dropPointThreshold = kPlayerDropReach;
    side.object.Add<battle::PlayerController>(fields);
  } else {
    side.object.Add<battle::AiController>(BuildOpponent(side));
  }
}

SceneObject& BuildSide(SceneObject& session, const SideData& data, std::span<const Color> ground,
                       const SideOptions& options) {
  SceneObject& side = session.AddChild(data.king.name, data.position);
  SceneObject& castle = BuildCastle(side, data.id == battle::kPlayerId);
  // Relies on BuildCastle having made a child of this name.
  BuildKing(*castle.FindChild("KingPlace"), data.color.color);
  BuildSpawner(castle, options.noUpgradeMode);
  BuildRing(side, data.color.color, ground);
  side.AddChild("Economy").Add<battle::EconomyController>();

  SceneObject& units = side.AddChild("Units");
  // The struct refers to the caller's data instead of owning it, so a callback must copy what it
  // wants to keep.
  options.addPlayer({
      .object = side,
      .data = data,
      .fields = {.id = data.id, .colorData = data.color, .enemyData = data.king, .unitParent = units},
      .handPlaces = {.unitParent = units, .returnPoints = AddPoints(castle, "ReturnPoint", kReturnPoints)},
  });
  return side;
}

}  // namespace content
