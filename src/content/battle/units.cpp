/*
 * Registers templates for three kinds of unit and for the archer's arrows, and finds them again by
 * path. A builder dresses the object with a figure, adds the body that the kinds share, and
 * finally adds the behaviour with the fields gathered on the way. The two pushers differ only in
 * behaviour, figure and numbers, while the archer also gets a sensor and the arrow templates.
 * AddUnitTemplates has to run before the lookups can find anything.
 */
#include "content/battle/units.h"

#include <fmt/format.h>

#include "battle/units/archer_behaviour.h"
#include "battle/units/damagable_detector.h"
#include "battle/units/giant_behaviour.h"
#include "battle/units/grunt_behaviour.h"
#include "battle/units/unit_anims_controller.h"
#include "battle/units/unit_color_changer.h"
#include "content/battle/face_camera.h"
#include "content/battle/layers.h"
#include "content/battle/masonry_effects.h"
#include "content/models/unit_models.h"
#include "content/sounds.h"
#include "engine/render/particle_system.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

using game_data::UnitTypes;

/// What tells one kind of unit from another.
struct Kind {
  std::string Path() const { return fmt::format("Units/{}", name); }

  // Also the name of the unit's stats in the data assets, so the two must change together.
  std::string_view name;
  UnitTypes type;
  // These defaults serve the grunt and the archer; only the giant overrides them.
  float radius = 0.5f;
  float height = 2.2f;
  float mass = 1;
};

constexpr Kind kGrunt{"Grunt", UnitTypes::Pusher};
constexpr Kind kGiant{"Giant", UnitTypes::Giant, 0.8f, 3.2f, 4};
constexpr Kind kArcher{"Archer", UnitTypes::Archer};

/// Larger than their capsules, to be told apart from where the battle is watched.
constexpr float kFigureScale = 1.25f;

// Grades count from 0 but paths from 1: grade 0 is "Units/Arrow1".
std::string ArrowPath(int grade) { return fmt::format("Units/Arrow{}", grade + 1); }

/// Dust that a unit kicks up behind its heels. It comes by the distance covered, so one that is stuck raises none.
SceneObject& AddFootPrint(SceneObject& unit, const Kind& kind) {
  // Grows with the unit: a grunt's radius of 0.5 gives 0.55, a giant's 0.8 gives 0.88.
  ParticleEffect dust = DustPuffs(1.1f * kind.radius);
  dust.loops = true;
  dust.perUnit = 5;
  dust.maxParticles = 4;
  dust.shape = ParticleEffect::Shape::Box;
  dust.extent = {0.6f * kind.radius, 0, 0};
  dust.lifetime = {0.5f, 0.8f};
  dust.direction = {0, 0.5f, -1};
  dust.spread = 20;
  dust.speed = {1, 2};
  dust.drag = 2;

  SceneObject& footPrint = unit.AddChild("FootPrint", {0, 0.1f, -kind.radius});
  // Inactive at first, so no dust rises until something activates it. The behaviour gets the
  // object through its fields.
  footPrint.SetActive(false);
  footPrint.Add<ParticleSystem>(dust);
  return footPrint;
}

/// Gives the unit all that every kind has, but for its behaviour.
battle::UnitBehaviour::Fields BuildBody(SceneObject& unit, const Kind& kind, const UnitModel& figure) {
  unit.SetLayer(LayerNamed(kUnitLayer));
  // The centre lies half the height up, which puts the capsule's foot at the unit's origin: 1.6 up
  // for the giant's 3.2.
  unit.Add<CapsuleCollider>({.center = kUp * (kind.height / 2), .radius = kind.radius, .height = kind.height});
  unit.Add<Rigidbody>({.mass = kind.mass, .drag = 5});

  SceneObject& model = *figure.model;
  // The capsule sits on the unit, the model's parent, so it does not grow along with the figure.
  model.SetLocalScale(Vec3(kFigureScale));
  model.Add<battle::UnitColorChanger>({.renderer = figure.renderer, .bodyMaterialIndex = kSideSlot});
  auto& anims = model.Add<battle::UnitAnimsController>();
  figure.animator->EventReached().Add(&anims, &battle::UnitAnimsController::InvokeAnimationEvent);
  // A trigger: a solid one would shove the living aside.
  auto& corpse = model.Add<SphereCollider>({.radius = kind.radius, .isTrigger = true});
  // Disabled at first, so that a living unit is met only through its capsule.
  corpse.SetComponentEnabled(false);
  return {.unitType = kind.type,
          .model = model,
          .stats = game_data::DataAssets::Unit(kind.name),
          .deathCollider = corpse,
          .fallSound = Shared<UnitFell>()};
}

// The figure comes first, because BuildBody needs its model, renderer and animator. The foot print
// must be in the fields before the behaviour is added with them, and FaceCamera comes last because
// it refers to that behaviour.
template <class Behaviour>
void BuildPusher(SceneObject& unit, const Kind& kind, Figure figure) {
  battle::UnitBehaviour::Fields fields = BuildBody(unit, kind, DressUnit(unit, figure));
  fields.footPrint = AddFootPrint(unit, kind);
  fields.model->Add<FaceCamera>({.pusher = unit.Add<Behaviour>(fields)});
}

void BuildArcher(SceneObject& unit) {
  const UnitModel figure = DressUnit(unit, Figure::Archer);
  battle::ArcherBehaviour::Fields fields{.unit = BuildBody(unit, kArcher, figure),
                                         .hand = figure.hand,
                                         .string = figure.string,
                                         .looseSound = Shared<ArrowLoosed>(),
                                         .landSound = Shared<ArrowLanded>()};
  // On a child, because the sensor needs another layer than the unit's body.
  SceneObject& sensor = unit.AddChild("Sensor");
  sensor.SetLayer(LayerNamed(kSensorLayer));
  sensor.Add<SphereCollider>({.isTrigger = true});
  fields.damagableDetector = sensor.Add<battle::DamagableDetector>();
  // Pushed in order of grade, so an index into the arrows is a grade.
  for (int grade = 0; grade < kArrowGrades; ++grade) fields.arrows.push_back(Resources::LoadTemplate(ArrowPath(grade)));
  unit.Add<battle::ArcherBehaviour>(fields);
}

}  // namespace

void AddUnitTemplates() {
  Resources::AddTemplate(kGrunt.Path(),
                         [](SceneObject& unit) { BuildPusher<battle::GruntBehaviour>(unit, kGrunt, Figure::Grunt); });
  Resources::AddTemplate(kGiant.Path(),
                         [](SceneObject& unit) { BuildPusher<battle::GiantBehaviour>(unit, kGiant, Figure::Giant); });
  // This builder loads the arrow templates, so it must not run before the loop below has
  // registered them.
  Resources::AddTemplate(kArcher.Path(), BuildArcher);
  for (int grade = 0; grade < kArrowGrades; ++grade) {
    Resources::AddTemplate(ArrowPath(grade), [grade](SceneObject& arrow) { DressArrow(arrow, grade); });
  }
}

Ref<Template> GruntTemplate() { return Resources::LoadTemplate(kGrunt.Path()); }

Ref<Template> ArcherTemplate() { return Resources::LoadTemplate(kArcher.Path()); }

std::vector<Ref<Template>> UnitTemplates() {
  return {GruntTemplate(), Resources::LoadTemplate(kGiant.Path()), ArcherTemplate()};
}

}  // namespace content
