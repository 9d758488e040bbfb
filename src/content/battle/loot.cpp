/*
 * Builds the crates that fall into a battle and the scheduler that draws rewards for them. Each
 * kind is a template made by one instance of `BuildCrate`, which differs only in the crate's dress
 * and the emblem it throws out. The crate's root stays put on the ground and holds the collider
 * and the particles, while the stand and the model below it do the moving and shrinking. Opening
 * runs through the action from `OpeningEffects`, which the loot box behaviour holds.
 */
#include "content/battle/loot.h"

#include <utility>

#include "battle/loot/loot_box_behaviour.h"
#include "battle/loot/lootbox_controller.h"
#include "content/battle/layers.h"
#include "content/models/crate_model.h"
#include "content/models/emblems.h"
#include "content/models/paints.h"
#include "content/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

using battle::LootBoxBehaviour;

constexpr float kCrateScale = 1.1f;
/// Well beyond the crate, which is small under a finger.
constexpr float kTouchSize = 3.8f;

Asset<Mesh> EmblemMesh(Emblem emblem) {
  MeshBuilder mesh;
  AddEmblem(mesh, emblem);
  return mesh.Build();
}

/// It falls from the sky, and then hops now and again to be noticed.
Animator::Fields FallAndHop() {
  // The fall speeds up: halfway to the landing, at 0.15 s, the model still has 12 of its 16 units
  // to go. It is flattest at 0.38 s, just after it lands, and has its own shape again when the
  // state ends.
  constexpr float kLanding = 0.3f;
  constexpr Vec3 kSquashed{1.25f, 0.7f, 1.25f};
  const AnimatorState fall{
      .name = "Fall",
      .length = 0.7f,
      .next = "Hop",
      .tracks = {{.part = "Model",
                  .offset = {{0, kUp * 16.0f}, {kLanding, {}, Ease::InQuad}},
                  .scale = {{0, Vec3(0)},
                            {kLanding, {0.9f, 1.2f, 0.9f}, Ease::OutExpo},
                            {0.38f, kSquashed},
                            {0.7f, Vec3(1), Ease::OutBack}}}},
  };
  // At rest until 0.45 s, then it crouches, leaves the ground at 0.6 s and lands at 0.96 s. Each
  // track ends on the pose it began with, so the loop has no jump.
  const AnimatorState hop{
      .name = "Hop",
      .length = 1.1f,
      .loops = true,
      .tracks = {{.part = "Model",
                  .offset = {{0.6f, {}}, {0.78f, kUp * 0.7f, Ease::OutQuad}, {0.96f, {}, Ease::InQuad}},
                  .turn = {{0.6f, {}}, {0.72f, {0, 0, 9}}, {0.86f, {0, 0, -7}}, {0.96f, {}}},
                  .scale = {{0.45f, Vec3(1)}, {0.6f, {1.1f, 0.86f, 1.1f}}, {0.7f, Vec3(1)}}}},
  };
  // "Open" has no tracks, so no hop goes on while the crate opens.
  return {.states = {fall, hop, {.name = "Open"}}, .transitions = {{"Open", "Open"}}, .fadeSeconds = 0.05f};
}

// What the glitter and the burst share; each adds its own rate, shape and speed.
ParticleEffect Sparkles() {
  return {
      .sprite = Sprite::Load("effects/sparkle"),
      .colors = {kWhite, paint::kGold},
      .size = {0.8f, 1.5f},
      .sizeOverLife = {{0, 0}, {0.3f, 1, Ease::OutQuad}, {1, 0}},
      .lifetime = {0.5f, 0.8f},
      .spin = {40, 120},
  };
}

// With lives of 0.5 to 0.8 s, 7 a second keep about four or five in the air.
void AddGlitter(SceneObject& crate) {
  ParticleEffect effect = Sparkles();
  effect.loops = true;
  effect.perSecond = 7;
  effect.shape = ParticleEffect::Shape::Ring;
  effect.extent = {1.8f, 0, 1.8f};
  effect.speed = {1, 3};
  crate.AddChild("Glitter", kUp).Add<ParticleSystem>(std::move(effect));
}

/// A fountain of what the crate holds, in a ring of sparkles. It is over by the time the crate goes.
ParticleSystem& AddBurst(SceneObject& crate, const Asset<Mesh>& prize) {
  // On the crate and not on the stand, or the prizes would shrink along with it.
  SceneObject& burst = crate.AddChild("Burst", kUp * 1.5f);
  ParticleEffect sparkles = Sparkles();
  sparkles.playsOnEnable = false;
  sparkles.bursts = {{0, 18}};
  sparkles.speed = {2, 8};
  sparkles.outwardSpeed = {8, 14};
  sparkles.drag = 4;
  burst.AddChild("Sparkles").Add<ParticleSystem>(std::move(sparkles));
  return burst.Add<ParticleSystem>({
      .mesh = prize,
      .size = {0.9f, 1.2f},
      .sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.75f, 1}, {1, 0}},
      .playsOnEnable = false,
      .bursts = {{0, 7}, {0.08f, 6}},
      .lifetime = {0.7f, 0.88f},
      .spread = 28,
      .speed = {11, 16},
      .spin = {200, 500},
      .gravity = 30,
  });
}

// The delay makes the shrinking end exactly at `kOpeningSeconds`, so that must be no less than
// `kVanishSeconds`. The tween scales the stand while the animator's tracks scale the model below
// it, so the two never write the same scale.
Action OpeningEffects(SceneObject& stand, Ref<Animator> animator, Ref<ParticleSystem> burst) {
  constexpr float kVanishSeconds = 0.22f;
  return {stand, [stand = Ref(stand), animator, burst] {
            Audio::Play(Shared<CrateOpening>());
            animator->SetTrigger(Animator::Hash("Open"));
            burst->Play();
            tween::Scale(stand, stand, 0.0f, kVanishSeconds)
                .SetDelay(LootBoxBehaviour::kOpeningSeconds - kVanishSeconds)
                .SetEase(Ease::InBack);
          }};
}

// Template parameters, as `Shared` takes the emblem at compile time and `AddTemplate` a function
// of the object alone.
template <Loot kLoot, Emblem kPrize>
void BuildCrate(SceneObject& crate) {
  crate.SetLayer(LayerNamed(kCrateLayer));
  // Reaches from the ground up to 3.8. As the root does not move, it waits at the landing place
  // even while the model is still falling.
  crate.Add<BoxCollider>({.center = kUp * kTouchSize / 2.0f, .size = Vec3(kTouchSize), .isTrigger = true});
  SceneObject& stand = crate.AddChild("Stand");
  stand.SetLocal(Placed({}, {0, 20, 0}, kCrateScale));
  // The animator's tracks find this child by its name, "Model".
  const CrateModel model = DressCrate(stand.AddChild("Model"), kLoot);
  AddGlitter(crate);
  // The bounce curve reaches 1 at 0.45, dips to 0.88 and is back at 1 by 0.67. C++ leaves the
  // order of a call's arguments open, so adding the animator and adding the burst must not depend
  // on each other.
  LootBoxBehaviour::Fields fields{
      .lootboxLayer = LayerMask::Of({kCrateLayer}),
      .crateTop = model.lid,
      .bounceCurve = {{0, 0}, {0.45f, 1}, {0.56f, 0.88f, Ease::OutQuad}, {0.67f, 1, Ease::InQuad}},
      .onLoot = OpeningEffects(stand, stand.Add<Animator>(FallAndHop()), AddBurst(crate, Shared<EmblemMesh, kPrize>())),
  };
  for (const auto& [panel, openRotation] : model.panels) fields.animData.push_back({panel, openRotation});
  crate.Add<LootBoxBehaviour>(std::move(fields));
}

}  // namespace

void AddLootTemplates() {
  // The paths must stay as the reward lists spell them.
  Resources::AddTemplate("LootBoxes/GoldBox", BuildCrate<Loot::Gold, Emblem::Coin>);
  Resources::AddTemplate("LootBoxes/DiamondBox", BuildCrate<Loot::Diamonds, Emblem::Diamond>);
  Resources::AddTemplate("LootBoxes/UnitBox", BuildCrate<Loot::Units, Emblem::Helmet>);
}

void BuildLootScheduler(SceneObject& level, std::string_view rewardList) {
  level.AddChild("Loot").Add<battle::LootboxController>({
      .possibleRewards = game_data::DataAssets::Rewards(rewardList),
      .targetMask = LayerMask::Of({kGroundLayer, kCastleLayer, kSpawnerLayer, kWallLayer}),
  });
}

}  // namespace content
