#include "content/battle/masonry_effects.h"

#include "battle/feedback/indicator_behaviour.h"
#include "content/models/fortifications.h"
#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

/// Where a puff's radius is fewer pixels than this, fewer sides and rings move its edges by a quarter of a pixel at
/// most: a crowd on the march raises a thousand of them.
constexpr float kPlainerPuffBelowPixels = 4;

Asset<Mesh> PuffMesh() {
  return MeshBuilder()
      .Sphere({}, 0.5f, 6)
      .Build({}, {MeshBuilder().Plainer().Sphere({}, 0.5f, 6).Build(), kPlainerPuffBelowPixels});
}
Asset<Mesh> BlockMesh() { return MeshBuilder().Box({}, {1, 0.7f, 0.7f}).Build(); }
Asset<Mesh> SparkMesh() { return MeshBuilder().Box({}, {0.14f, 0.14f, 0.9f}).Build(); }

Curve<float> ShrinkAtTheEnd() { return {{0.7f, 1}, {1, 0}}; }

/// The same in sunlight and in shade, so that what a drop would push stands out from the stonework.
MaterialSet Bright() { return {MakeMaterial(kWhite, Shading::Unlit)}; }

/// One long along x and one wide along z: gold with dark edges, which show on grass, sand, snow and stone.
Asset<Mesh> GlowMesh() {
  MeshBuilder mesh;
  mesh.Paint(paint::kInk).Box({0, 0.03f, 0}, {1, 0.06f, 1});
  mesh.Paint(paint::kGold).Box({0, 0.07f, 0}, {1, 0.08f, 0.7f});
  return mesh.Build();
}

}  // namespace

ParticleEffect DustPuffs(float size) {
  return {
      .mesh = Shared<PuffMesh>(),
      .colors = {paint::kCream, paint::kSnow},
      .size = {size * 0.6f, size},
      .sizeOverLife = {{0, 0.3f}, {0.25f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
      .lifetime = {0.6f, 1},
      .drag = 3,
  };
}

ParticleEffect Rubble(int count, float size, float speed) {
  return {
      .mesh = Shared<BlockMesh>(),
      .colors = {paint::kStone, paint::kBrick, paint::kFooting},
      .size = {size * 0.5f, size},
      .sizeOverLife = ShrinkAtTheEnd(),
      .bursts = {{0, count}},
      .extent = Vec3(size),
      .lifetime = {1, 1.5f},
      .spread = 35,
      .speed = {speed * 0.5f, speed},
      .spin = {200, 500},
      .gravity = 25,
      .bounce = 0.4f,
  };
}

ParticleEffect Sparks(int count) {
  return {
      .mesh = Shared<SparkMesh>(),
      .shading = Shading::Unlit,
      .facing = ParticleEffect::Facing::Flight,
      .colors = {paint::kGold, paint::kBronze},
      .sizeOverLife = ShrinkAtTheEnd(),
      .bursts = {{0, count}},
      .lifetime = {0.35f, 0.6f},
      .spread = 60,
      .speed = {7, 12},
      .gravity = 14,
  };
}

void AddDropMarker(SceneObject& parent, Vec3 position, Vec3 pushDirection) {
  SceneObject& indicator = parent.AddChild("Indicator", position);
  indicator.SetLocalRotation(LookRotation(glm::cross(kUp, pushDirection)));
  SceneObject& mark = indicator.AddChild("Mark");
  mark.Add<MeshRenderer>({Shared<DropMarkerMesh>(), Shared<Bright>()});
  indicator.Add<battle::IndicatorBehaviour>({.mark = mark});
}

SceneObject& AddGlow(SceneObject& parent, Vec3 position, Vec3 along, Vec2 size) {
  SceneObject& glow = parent.AddChild("Glow", position);
  glow.SetLocalRotation(LookRotation(glm::cross(along, kUp)));
  glow.SetLocalScale({size.x, 1, size.y});
  glow.Add<MeshRenderer>({Shared<GlowMesh>(), Shared<Bright>()});
  glow.SetActive(false);
  return glow;
}

}  // namespace content
