/*
 * Lays out two walled castles that face each other, their soldiers, the clash between them and the
 * scenery around. Both sides are built by the same code from one set of models and differ in place
 * and colour. Positions and speeds come from random streams with fixed seeds, so the same number
 * of soldiers gives the same layout each time.
 */
#include "host/trial/trial_scene.h"

#include "engine/animation/mesh_animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "host/trial/trial_models.h"

namespace trial {
namespace {

using namespace engine;

constexpr int kRingHalfExtent = 9;

struct Models {
  Asset<RiggedMesh> soldier = MakeSoldier();
  Asset<Mesh> wallSection = MakeWallSection();
  Asset<Mesh> tower = MakeTower();
  Asset<Mesh> keep = MakeKeep();
};

// The first twelve push at the front wall, from x -6.6 to 6.6 in steps of 1.2, and the rest jog
// round the keep. With twelve or fewer there are no joggers. Both sides start from the same seed,
// so their crowds match. A draw added or taken away here shifts all the later ones.
void AddSoldiers(SceneObject& side, const Models& models, const MaterialSet& materials, int count) {
  constexpr int kPushers = 12;
  RandomStream random(1);
  for (int index = 0; index < count; ++index) {
    const bool pushes = index < kPushers;
    const Quat bearing = AngleAxis(random.Range(0.0f, 360.0f), kUp);
    // A jogger stands to the right of its own bearing, so it faces along the circle and not away
    // from the keep. The least distance of 4.5 keeps it clear of the corner towers.
    SceneObject& soldier = side.AddChild("Soldier", pushes ? Vec3(1.2f * static_cast<float>(index) - 6.6f, 0, 7.3f)
                                                           : bearing * kRight * random.Range(4.5f, 6.8f));
    if (!pushes) soldier.SetLocalRotation(bearing);
    soldier.Add<MeshRenderer>({.materials = materials, .shadow = Shadow::Blob});
    // Uneven speeds keep the crowd from moving in step.
    soldier.Add<MeshAnimator>({models.soldier, pushes ? "Push" : "Jog"}).SetSpeed(random.Range(0.7f, 1.3f));
  }
}

void AddSide(const Models& models, const Transform& place, Color color, int soldiers) {
  // The order matters: the first material serves slot 0, and the second, coloured one serves
  // kSideSlot.
  const MaterialSet materials{MakeMaterial(), MakeMaterial(color)};
  SceneObject& side = Scene::Create("Side");
  side.SetLocal(place);
  side.AddChild("Keep").Add<MeshRenderer>({models.keep, materials, Shadow::Outline});
  for (const float bearing : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SceneObject& wall = side.AddChild("Wall");
    wall.SetLocalRotation(AngleAxis(bearing, kUp));
    // Runs from -8 to 9, so each wall has 17 sections and a tower at its far end. The corner at -9
    // is left out because the tower of a neighbouring wall stands there after the quarter turn.
    for (int x = 1 - kRingHalfExtent; x <= kRingHalfExtent; ++x) {
      wall.AddChild("Section", {x, 0, kRingHalfExtent})
          .Add<MeshRenderer>({x == kRingHalfExtent ? models.tower : models.wallSection, materials, Shadow::Outline});
    }
  }
  AddSoldiers(side, models, materials, soldiers);
}

void AddClash(Vec3 position) {
  SceneObject& clash = Scene::Create("Clash", position);
  clash.Add<ParticleSystem>({
      .mesh = MeshBuilder().Rock({}, Vec3(0.5f)).Build(),
      .size = {0.8f, 1.8f},
      .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
      .loops = true,
      .perSecond = 25,
      .shape = ParticleEffect::Shape::Box,
      .extent = {5, 0, 0.3f},
      .speed = {2, 4},
  });
  clash.AddChild("Sparks").Add<ParticleSystem>({
      .mesh = MeshBuilder().Box({}, {0.15f, 0.15f, 0.8f}).Build(),
      .shading = Shading::Unlit,
      .facing = ParticleEffect::Facing::Flight,
      .colors = {Color::Hex(0xFFE14D), Color::Hex(0xFF9A2E)},
      .loops = true,
      .perSecond = 40,
      .spread = 50,
      .speed = {7, 12},
      .gravity = 15,
  });
}

void AddScenery() {
  Scene::Create("Ground").Add<MeshRenderer>({MakeGround()});
  Scene::Create("Gold", {-9, 0, 16}).Add<MeshRenderer>({.mesh = MakeGoldPile(), .shadow = Shadow::Outline});
  // One mesh is made before the loop and shared by all 120 trees.
  const Asset<Mesh> mesh = MakeTree();
  RandomStream random(2);
  for (int count = 0; count < 120; ++count) {
    const Quat bearing = AngleAxis(random.Range(0.0f, 360.0f), kUp);
    SceneObject& tree = Scene::Create("Tree");
    // The centre lies about midway between the castles, and the least distance of 28 keeps the
    // trees outside both walls.
    tree.SetLocal(
        {Vec3(2, 0, 10) + bearing * kForward * random.Range(28.0f, 70.0f), bearing, Vec3(random.Range(0.8f, 1.3f))});
    tree.Add<MeshRenderer>({.mesh = mesh, .shadow = Shadow::Outline});
  }
}

}  // namespace

void BuildBattlefield(int soldiersPerSide) {
  SceneObject& camera = Scene::Create("Camera");
  camera.SetLocal({{-7, 38, -25}, FromEuler({52, 15, 0})});
  camera.Add<Camera>();

  const Models models;
  AddSide(models, {}, Color::Hex(0x2F8CFF), soldiersPerSide);
  // Half a turn points this side's front wall at the other one: its local z of 9 lands at 11,
  // against 9 for the first side. The clash at z 10 is midway between them.
  AddSide(models, {{5, 0, 20}, AngleAxis(180, kUp)}, Color::Hex(0xFF4B4B), soldiersPerSide);
  AddClash({2.5f, 2.5f, 10});
  AddScenery();
}

}  // namespace trial
