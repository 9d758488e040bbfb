#include "content/screens/menu_stage.h"

#include <string>
#include <utility>

#include "app_shell/panels/main_menu_camera.h"
#include "battle/sides/player_controller.h"
#include "content/battle/ring.h"
#include "content/models/model_parts.h"
#include "content/models/unit_models.h"
#include "content/spin.h"
#include "engine/animation/mesh_animator.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/material_helper.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

// About the castle. The camera's round begins to the south-east, and soon passes the gate.
constexpr Vec3 kFocus{0, 2.8f, 0};
constexpr Vec3 kCameraStart{9, 18, -31};

/// Sits on the scenery.
class StageHand final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> camera;
    Ref<SceneObject> focus;
  };

  explicit StageHand(Fields fields) : _fields(fields) {}

 private:
  void OnEnable() override {
    // Not the session's player: the menu may open before the session is set up.
    if (const auto player = Scene::Find<battle::PlayerController>()) {
      Object().Parent()->SetPosition(player->Object().Position());
    }
    _fields.camera->SetLocalPosition(kCameraStart);
    _fields.camera->LookAt(_fields.focus->Position());
  }

  Fields _fields;
};

/// A figure that is only there to be looked at, and plays one clip.
class Extra final : public Component {
 public:
  struct Fields {
    Ref<MeshAnimator> animator;
    std::string clip;
  };

  explicit Extra(Fields fields) : _fields(std::move(fields)) {}

 private:
  void Start() override { _fields.animator->Play(_fields.clip); }

  Fields _fields;
};

void AddExtra(SceneObject& parent, Figure figure, Vec3 position, Vec3 facing, std::string clip) {
  SceneObject& extra = parent.AddChild("Extra", position);
  extra.SetLocalRotation(LookRotation(facing));
  const UnitModel model = DressUnit(extra, figure);
  foundation::ChangeColor(*model.renderer, game_data::DataAssets::SideColor("Blue")->color, kSideSlot);
  extra.Add<Extra>({.animator = model.animator, .clip = std::move(clip)});
}

/// Squads that jog round the castle, each behind its giant.
void AddParade(SceneObject& scenery) {
  constexpr int kSquads = 3;
  constexpr float kRadius = 5.9f;
  constexpr float kDegreesApart = 17;
  SceneObject& parade = scenery.AddChild("Parade");
  parade.Add<Spin>({.degreesPerSecond = -26, .axis = kUp});
  for (int squad = 0; squad < kSquads; ++squad) {
    float degrees = 360.0f * static_cast<float>(squad) / kSquads;
    for (const Figure figure : {Figure::Giant, Figure::Grunt, Figure::Grunt, Figure::Grunt, Figure::Archer}) {
      const Quat turn = AngleAxis(degrees, kUp);
      AddExtra(parade, figure, turn * kForward * kRadius, turn * -kRight, "Jog");
      degrees += figure == Figure::Giant ? 1.3f * kDegreesApart : kDegreesApart;
    }
  }
}

/// Archers in the ring's corners, and a guard of honour outside its south wall.
void AddGuards(SceneObject& scenery) {
  constexpr float kCorner = kRingHalfExtent - 2.2f;
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) {
      AddExtra(scenery, Figure::Archer, Vec3(x, 0, z) * kCorner, {x, 0, z}, x * z > 0 ? "Idle1" : "Idle3");
    }
    AddExtra(scenery, Figure::Giant, {5.6f * x, 0, -kRingHalfExtent - 2.6f}, -kForward, "Idle2");
    AddExtra(scenery, Figure::Grunt, {3.1f * x, 0, -kRingHalfExtent - 3}, -kForward, x > 0 ? "Idle1" : "Idle4");
    AddExtra(scenery, Figure::Grunt, {1.05f * x, 0, -kRingHalfExtent - 3.2f}, -kForward, x > 0 ? "Idle3" : "Idle2");
  }
}

}  // namespace

MenuStage BuildMenuStage() {
  SceneObject& stage = Scene::Create("Menu Stage");
  SceneObject& focus = stage.AddChild("Focus", kFocus);
  SceneObject& camera = stage.AddChild("MenuCamera", kCameraStart);
  camera.Add<app_shell::MainMenuCamera>({.target = focus});

  SceneObject& scenery = stage.AddChild("Scenery");
  scenery.SetActive(false);
  scenery.Add<StageHand>({.camera = camera, .focus = focus});
  AddParade(scenery);
  AddGuards(scenery);
  return {.camera = camera.Add<VirtualCamera>({.fieldOfView = 72}), .scenery = scenery};
}

}  // namespace content
