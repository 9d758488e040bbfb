#include "content/battle/confetti.h"

#include <vector>

#include "battle/feedback/confetti_behaviour.h"
#include "content/models/model_parts.h"
#include "content/ui/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

/// Nearer than anything in the world. There the tallest screen reaches 6.8 up and down, and the widest 3.9 sideways.
constexpr float kDepth = 8;
constexpr float kLongestFlight = 3.6f;

Asset<Mesh> PaperMesh() { return MeshBuilder().Box({}, {1, 0.55f, 0.03f}).Build(); }

ParticleEffect Paper() {
  return {
      .mesh = Shared<PaperMesh>(),
      .shading = Shading::Unlit,
      .colors = {palette::kRed, palette::kGold, palette::kBlue, palette::kPurple, palette::kOrange, palette::kDiamond,
                 kWhite},
      .size = {0.16f, 0.3f},
      .sizeOverLife = {{0.85f, 1}, {1, 0}},
      .playsOnEnable = false,
      .isLocal = true,
      .lifetime = {2.6f, kLongestFlight},
      .spin = {250, 700},
      .gravity = 7,
      .drag = 2.2f,
  };
}

/// Fires from a lower corner: `side` is -1 for the left and 1 for the right.
Ref<ParticleSystem> AddCannon(SceneObject& parent, float side) {
  ParticleEffect effect = Paper();
  effect.bursts = {{0, 70}};
  effect.direction = Normalized(Vec3(-0.32f * side, 1, 0));
  effect.spread = 17;
  effect.speed = {12, 34};
  return parent.AddChild("Cannon", {3.4f * side, -6.5f, 0}).Add<ParticleSystem>(std::move(effect));
}

Ref<ParticleSystem> AddShower(SceneObject& parent) {
  ParticleEffect effect = Paper();
  effect.duration = 1.4f;
  effect.perSecond = 90;
  effect.shape = ParticleEffect::Shape::Box;
  effect.extent = {4, 0.2f, 1};
  effect.direction = -kUp;
  effect.spread = 40;
  effect.speed = {3, 10};
  return parent.AddChild("Shower", {0, 7.8f, 0}).Add<ParticleSystem>(std::move(effect));
}

}  // namespace

void BuildConfetti(SceneObject& camera) {
  SceneObject& confetti = camera.AddChild("Confetti", kForward * kDepth);
  const auto salvo = [&] { return std::vector{AddCannon(confetti, -1), AddCannon(confetti, 1)}; };
  // The first salvo waits until the camera has reached the fallen castle.
  confetti.Add<battle::ConfettiBehaviour>({
      .batches = {{salvo(), 0.7f}, {salvo(), 0.6f}, {{AddShower(confetti)}, 0.3f}},
      .delayAfterSequence = kLongestFlight,
  });
}

}  // namespace content
