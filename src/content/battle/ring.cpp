#include "content/battle/ring.h"

#include <array>
#include <string>

#include "battle/session/resources_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "content/battle/courtyard.h"
#include "content/battle/layers.h"
#include "content/battle/masonry_effects.h"
#include "content/models/fortifications.h"
#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/cutout_controller.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using battle::CardinalDirection;
using battle::WallSection;

constexpr const char* kSectionPath = "Walls/Section";
constexpr const char* kCornerPath = "Walls/Corner";
constexpr const char* kHitPath = "Walls/Hit";
constexpr const char* kCrumblePath = "Walls/Crumble";

/// Well above the stonework, so that no crowd climbs over it.
constexpr float kColliderHeight = 3;

/// Stone and trim, until a section takes copies or those of its wall.
MaterialSet PlainMaterials() { return {MakeMaterial(), MakeMaterial()}; }

SceneObject& AddDust(SceneObject& section) {
  ParticleEffect dust = DustPuffs(1);
  dust.loops = true;
  dust.perSecond = 1.6f;
  dust.extent = {0.5f, 0.1f, 1.2f};
  dust.shape = ParticleEffect::Shape::Box;
  dust.spread = 50;
  dust.speed = {1, 2.5f};
  SceneObject& object = section.AddChild("Dust", {0, 0.15f, 0});
  object.Add<ParticleSystem>(dust);
  return object;
}

/// The first section of a wall has the materials that all others will share.
void BuildSection(SceneObject& section, bool isFirst) {
  section.Add<MeshRenderer>({Shared<WallSectionMesh>(), Shared<PlainMaterials>(), Shadow::Outline});
  // Behind the pushers, whom it would hide.
  AddDropMarker(section, {0, 0.3f, 3.6f}, -kForward);
  section.Add<WallSection>({
      .cloneMaterial = isFirst,
      .dustParticle = AddDust(section),
      .hitParticlePoint = section.AddChild("HitPoint", {0, kWallHeight, -kWallThickness / 2}),
  });
}

void BuildCorner(SceneObject& corner) {
  corner.Add<MeshRenderer>({Shared<CornerTowerMesh>(), Shared<PlainMaterials>(), Shadow::Outline});
  corner.Add<WallSection>({.isCorner = true, .cloneMaterial = true, .hitParticlePoint = corner});
}

void BuildHit(SceneObject& effect) {
  ParticleEffect puffs = DustPuffs(1.1f);
  puffs.bursts = {{0, 1}};
  puffs.spread = 70;
  puffs.speed = {3, 6};
  effect.Add<ParticleSystem>(puffs);
  effect.AddChild("Sparks").Add<ParticleSystem>(Sparks(3));
}

void BuildCrumble(SceneObject& effect) {
  ParticleEffect puffs = DustPuffs(2.4f);
  puffs.duration = 1.6f;
  puffs.bursts = {{0, 1}, {0.2f, 1}};
  puffs.spread = 70;
  puffs.speed = {3, 7};
  effect.Add<ParticleSystem>(puffs);
  effect.AddChild("Rubble", kUp * kWallHeight).Add<ParticleSystem>(Rubble(3, 0.75f, 10));
}

/// A wall's object with its start corner, which the wall before it has as its end.
WallSection& PlaceWall(SceneObject& ring, CardinalDirection direction) {
  SceneObject& wall = ring.AddChild(std::string(NameOf(direction)), V3(direction) * kRingHalfExtent);
  wall.SetLocalRotation(LookRotation(-V3(direction)));
  wall.SetLayer(LayerNamed(kWallLayer));
  SceneObject& corner = wall.AddChild("Corner", -kRight * kRingHalfExtent);
  BuildCorner(corner);
  return *corner.Get<WallSection>();
}

SceneObject& AddSections(SceneObject& wall) {
  // One more at each end, hidden by the cut-out: a wall at rest then has nothing to add or remove.
  constexpr int kCount = static_cast<int>(2 * kRingHalfExtent / kSectionLength) + 2;
  SceneObject& sections = wall.AddChild("Sections");
  for (int index = 0; index < kCount; ++index) {
    const float x = (static_cast<float>(index) - (kCount - 1) / 2.0f) * kSectionLength;
    BuildSection(sections.AddChild("Section", kRight * x), index == 0);
  }
  return sections;
}

void FinishWall(CardinalDirection direction, WallSection& start, WallSection& end) {
  constexpr float kIntoTowers = 0.7f;
  // Over the top and the trim, and further inward, where its pushers stand: an enemy wall may stand against the
  // outer face. Wide enough to show how long the wall is from high above.
  constexpr Vec2 kGlowSize{2 * kRingHalfExtent, 2.4f};
  constexpr Vec3 kGlowAt{0, kWallHeight + 0.05f, 0.5f};
  SceneObject& wall = *start.Object().Parent();
  for (const bool isTrigger : {false, true}) {
    wall.Add<BoxCollider>(
        {kUp * kColliderHeight / 2.0f, {2 * kRingHalfExtent, kColliderHeight, kWallThickness}, isTrigger});
  }
  SceneObject& box = wall.AddChild("VisualBox");
  wall.Add<battle::CityWall>({
      .cardinalDirection = direction,
      .visualBox = box,
      .cutoutController = box.Add<CutoutController>({.box = box, .margin = kIntoTowers}),
      .sectionParent = AddSections(wall),
      .startCorner = start,
      .endCorner = end,
      .glow = AddGlow(wall, kGlowAt, kRight, kGlowSize),
      .sounds = {.moving = Shared<WallMoving>(),
                 .opponentMoving = Shared<OpponentWallMoving>(),
                 .clash = Shared<WallClash>(),
                 .fight = Shared<FightHit>()},
  });
}

}  // namespace

void AddWallTemplates() {
  Resources::AddTemplate(kSectionPath, [](SceneObject& section) { BuildSection(section, false); });
  Resources::AddTemplate(kCornerPath, BuildCorner);
  Resources::AddTemplate(kHitPath, BuildHit);
  Resources::AddTemplate(kCrumblePath, BuildCrumble);
}

void BuildWallResources(SceneObject& parent) {
  parent.AddChild("WallResources")
      .Add<battle::ResourcesController>({
          .wallSectionPrefab = Resources::LoadTemplate(kSectionPath),
          .wallCornerPrefab = Resources::LoadTemplate(kCornerPath),
          .wallHitParticlePrefab = Resources::LoadTemplate(kHitPath),
          .wallDestroyParticlePrefab = Resources::LoadTemplate(kCrumblePath),
          .wallSectionLength = kSectionLength,
      });
}

void BuildRing(SceneObject& side, Color color, std::span<const Color> ground) {
  // In this order each wall ends where the next starts, and the first starts at the greatest x and z.
  constexpr std::array kDirections = {CardinalDirection::North, CardinalDirection::East, CardinalDirection::South,
                                      CardinalDirection::West};
  SceneObject& ring = side.AddChild("Ring");
  std::array<Ref<WallSection>, kDirections.size()> corners;
  for (size_t index = 0; index < corners.size(); ++index) corners[index] = PlaceWall(ring, kDirections[index]);
  for (size_t index = 0; index < corners.size(); ++index) {
    FinishWall(kDirections[index], *corners[index], *corners[(index + 1) % corners.size()]);
  }
  ring.Add<Courtyard>({.ring = ring.Add<battle::CastleWallController>({corners}),
                       .color = color,
                       .ground = {ground.begin(), ground.end()}});
}

}  // namespace content
