/*
 * Builds a capture area as three nested objects: the area carries the trigger and the behaviour,
 * its site carries the scale, and the site's content carries what the area offers. `BuildArea`
 * makes the first two and picks a kind by type. Each kind calls `AddOffer` first, which makes the
 * content with its sign, ring and label and returns the fields common to all kinds; then it
 * dresses the content with its model. The behaviour comes last, because its fields refer to the
 * objects made before it.
 */
#include "content/battle/areas.h"

#include <string>
#include <string_view>
#include <utility>

#include "battle/areas/gold_area_behaviour.h"
#include "battle/areas/progress_bar.h"
#include "battle/areas/stone_area_behaviour.h"
#include "battle/areas/train_area_behaviour.h"
#include "battle/feedback/sign_behaviour.h"
#include "battle/units/animation_event_handler.h"
#include "content/battle/kept_on_screen.h"
#include "content/battle/layers.h"
#include "content/battle/masonry_effects.h"
#include "content/battle/screen_sized.h"
#include "content/models/area_models.h"
#include "content/models/paints.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/billboard.h"

namespace content {
namespace {

/// World units for each unit of an area's canvases.
constexpr float kCanvasScale = 0.02f;

// The axis runs along z, so the coin stands on its edge, 0.16 thick.
Asset<Mesh> CoinMesh() { return MeshBuilder().Rod({0, 0, -0.08f}, {0, 0, 0.08f}, 0.5f, 0.5f, 8).Build(); }

/// What is left when the gold is gone, and still turns a castle back.
Asset<Mesh> DugEarthMesh() {
  MeshBuilder mesh;
  // The disc has to reach under the rim. Before jitter, the rim's inner slope falls from 0.3 at
  // 0.66 of the radius to -0.1 at 0.42, and so passes the disc's height of 0.02 at about 0.49. A
  // disc of 0.5 just closes the hole; a smaller one would leave a gap.
  mesh.Paint(paint::kEarth).Disc(kUp * 0.02f, kAreaRadius * 0.5f, 9);
  mesh.At({}, [&] {
    mesh.Paint(paint::kSand).Mottle(0.1f).Jitter(0.09f);
    mesh.Lathe({}, {{kAreaRadius * 0.85f, -0.1f}, {kAreaRadius * 0.66f, 0.3f}, {kAreaRadius * 0.42f, -0.1f}}, 9);
  });
  // The diggers' spade.
  mesh.At(Placed({0.3f, 0, 0}, {20, 20, -30}), [&] {
    mesh.Paint(paint::kSteel).Box({0, 0.2f, 0}, {0.55f, 0.7f, 0.08f});
    mesh.Paint(paint::kWood).Cylinder(kUp * 0.5f, 0.09f, 1.1f, 4).Box({0, 1.6f, 0}, {0.5f, 0.14f, 0.14f});
  });
  return mesh.Build();
}

// Children of the canvas are laid out in canvas units: 100 of them span 2 world units, before the
// site's own scale.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& canvas = parent.AddChild(std::move(name), position);
  canvas.Add<Canvas>({.space = CanvasSpace::World});
  canvas.SetLocalScale(Vec3(kCanvasScale));
  return canvas;
}

/// Lies on the rim, so that it also shows what has to be enclosed.
void AddProgressRing(SceneObject& parent) {
  // Dividing by the canvas scale gives a size in canvas units that comes out as 2.5 area radii in
  // the world, so the picture's edge lies 1.25 radii from the centre.
  constexpr float kDiameter = 2.5f * kAreaRadius / kCanvasScale;
  SceneObject& bar = parent.AddChild("Progress");
  SceneObject& canvas = AddWorldCanvas(bar, "Ring", kUp * 0.12f);
  // A canvas stands upright by itself; the quarter turn lays it flat on the ground.
  canvas.SetLocalRotation(AngleAxis(90, kRight));
  const Placement whole = kit::At({}, Vec2(kDiameter));
  const Asset<Sprite> ring = Sprite::Load("effects/rim");
  AddElement(canvas, "Track", whole).Add<Image>({.sprite = ring, .color = palette::kInk.WithAlpha(0.3f)});
  Image& fill = AddElement(canvas, "Fill", whole).Add<Image>({ring, ImageMode::FilledRadial, palette::kBlue});
  // The bar sits on the canvas's parent, so hiding the canvas would not switch off the component
  // that has to show it again.
  bar.Add<battle::ProgressBar>({.content = canvas, .progressImage = fill, .fillSpeed = 0.5f});
}

/// Higher than any wall, which would hide it on its way to the area.
SceneObject& AddBonusLabel(SceneObject& parent, std::string_view picture, std::string text) {
  SceneObject& canvas = AddWorldCanvas(parent, "Label", {0.8f, 3.8f, 0.6f * kAreaRadius});
  canvas.Add<foundation::Billboard>();
  canvas.Add<ScreenSized>();
  // The box encloses the panel and the icon below: the panel spans -82 to 82 and the icon, 56 wide
  // about -68, reaches out to -96 and 28 up and down. It must change with them, or a part could
  // slip off the screen.
  canvas.Add<KeptOnScreen>({.shown = {{-96, -28}, {82, 28}}, .keepsApart = true});
  kit::AddPanel(canvas, kit::At({}, {164, 50}), "frames/pill");
  kit::AddIcon(canvas, kit::At({-68, 0}, Vec2(56)), picture);
  kit::AddLabel(canvas, kit::At({18, 0}, {112, 50}), std::move(text), {.size = 36});
  return canvas;
}

/// What an area offers, and how far the player has come: all of it goes with the model.
struct Offer {
  Emblem emblem;
  std::string_view picture;
  std::string text;
};

// What must outlast the content has to hang from the site instead. The caller still has to dress
// the content with its model.
battle::AreaBehaviour::Fields AddOffer(SceneObject& site, const AreaData& data, const Offer& offer) {
  SceneObject& content = site.AddChild("Content");
  const SignModel sign = DressSign(content, offer.emblem);
  content.Add<battle::SignBehaviour>({.content = sign.content, .signObject = sign.board});
  AddProgressRing(content);
  return {content,
          AddBonusLabel(content, offer.picture, offer.text),
          data.radius,
          data.resolution,
          Shared<AreaTaken>(),
          Shared<OpponentAreaTaken>()};
}

ParticleSystem& AddEffect(SceneObject& parent, Vec3 position, ParticleEffect effect) {
  // A looping effect starts with its object, while a burst waits until it is told to play. This
  // overrides whatever the caller set.
  effect.playsOnEnable = effect.loops;
  return parent.AddChild("Effect", position).Add<ParticleSystem>(std::move(effect));
}

// Borrows the flight of rubble and replaces its look and its bursts: 16, 12 and 8 make 36 coins
// within 0.3 seconds.
ParticleEffect CoinFountain() {
  ParticleEffect coins = Rubble(14, 1, 17);
  coins.mesh = Shared<CoinMesh>();
  coins.colors = {paint::kGold};
  coins.bursts = {{0, 16}, {0.15f, 12}, {0.3f, 8}};
  coins.size = {0.8f, 1.1f};
  coins.spread = 22;
  return coins;
}

// An arrow lives 1.4 seconds, growing for the first fifth of that and shrinking from 0.7 of it on.
// At 2.5 a second, three or four are in the air at a time.
ParticleEffect RisingArrows() {
  return {
      .sprite = Sprite::Load("icons/upgrade"),
      .size = {0.8f, 1.1f},
      .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}},
      .loops = true,
      .perSecond = 2.5f,
      .shape = ParticleEffect::Shape::Ring,
      .extent = Vec3(kAreaRadius * 0.8f),
      .lifetime = {1.4f},
      .speed = {2},
  };
}

// The dug earth and the fountain hang from the site, so they still show when the content with the
// gold pile is hidden.
void AddGold(SceneObject& area, SceneObject& site, const AreaData& data) {
  const auto fields = AddOffer(site, data, {Emblem::Coin, "icons/gold", "+*"});
  DressGoldPile(*fields.content);
  AddPart(site, "DugEarth", Shared<DugEarthMesh>());
  area.Add<battle::GoldAreaBehaviour>({fields, AddEffect(site, kUp, CoinFountain())});
}

// Moving the label relies on `DressSign` having made a child named "Sign" in the content.
void AddStone(SceneObject& area, SceneObject& site, const AreaData& data) {
  const auto fields = AddOffer(site, data, {Emblem::Stone, "icons/gold", "+*/s"});
  // The label goes with the sign: a held quarry shows its income in that very place.
  fields.textContent->SetParent(fields.content->FindChild("Sign"));
  const QuarryModel model = DressQuarry(*fields.content);
  // The stones burst where the cart is heading, whereas the smoke hangs from the cart itself and
  // moves with it.
  ParticleEffect stones = Rubble(7, 0.4f, 7);
  stones.colors = {paint::kRock, paint::kIron};
  ParticleEffect smoke = DustPuffs(1);
  smoke.bursts = {{0, 5}};
  smoke.spread = 60;
  smoke.speed = {2, 4};
  area.Add<battle::StoneAreaBehaviour>({
      .area = fields,
      .mineCart = model.cart,
      .mineCartTargetPoint = model.cartTarget,
      .stones = model.stones,
      .stoneParticle = AddEffect(*model.cartTarget, kUp, stones),
      .smokeParticle = AddEffect(*model.cart, kUp * 0.5f, smoke),
      .meshRenderers = model.renderers,
      .mainRenderer = model.mainRenderer,
      .transparentAtlas = model.transparentMaterial,
      .normalAtlas = model.normalMaterial,
  });
}

void AddTrain(SceneObject& area, SceneObject& site, const AreaData& data) {
  const auto fields = AddOffer(site, data, {Emblem::Swords, "icons/push", "+*%"});
  const TrainingYardModel model = DressTrainingYard(*fields.content);
  // The animator is the source of the trainer's animation events, and the behaviour is given only
  // the relay. Without this link the events would not reach it.
  auto& relay = model.trainer->Add<battle::AnimationEventHandler>();
  model.trainerAnimator->EventReached().Add(&relay, &battle::AnimationEventHandler::InvokeAnimationEvent);
  area.Add<battle::TrainAreaBehaviour>({
      .area = fields,
      .trainer = model.trainer,
      .trainerRenderer = model.trainerRenderer,
      .animationEventHandler = relay,
      .puppet = model.puppet,
      .captureParticle = AddEffect(site, kUp, Sparks(30)),
      .powerUpParticle = AddEffect(site, kUp * 0.5f, RisingArrows()),
  });
}

}  // namespace

SceneObject& BuildArea(SceneObject& session, const AreaData& data) {
  SceneObject& area = session.AddChild("Area", data.position);
  area.SetLayer(LayerNamed(kAreaLayer));
  // The collider takes the radius unscaled because it sits above the scaled site. On the site
  // itself the radius would be applied twice.
  area.Add<SphereCollider>({.radius = data.radius, .isTrigger = true});
  SceneObject& site = area.AddChild("Site");
  // Models are made for `kAreaRadius`: an area of twice that radius shows everything at double
  // size, its effects' positions included.
  site.SetLocalScale(Vec3(data.radius / kAreaRadius));
  // A new kind needs a case here, or its area would be a bare trigger with an empty site.
  switch (data.type) {
    case game_data::AreaType::Gold:
      AddGold(area, site, data);
      break;
    case game_data::AreaType::Stone:
      AddStone(area, site, data);
      break;
    case game_data::AreaType::Train:
      AddTrain(area, site, data);
      break;
  }
  return area;
}

}  // namespace content
