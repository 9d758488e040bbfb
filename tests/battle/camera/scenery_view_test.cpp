#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app_shell/flow/in_game_controller.h"
#include "battle/battle_test.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/castle_camera.h"
#include "battle/camera/in_game_camera.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "content/levels/level_templates.h"
#include "content/tutorial/tutorial_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace battle {
namespace {

using Rig = CameraController;

/// How far below the screen the bounds of a tree or rock in view may reach, as a share of the screen's height. They
/// hold the prop in any turn, so they reach a little beyond it.
constexpr float kSmallestCut = 0.03f;

/// The share of the screen's height that lies below its bottom edge, of bounds that show. 0 if they do not.
float CutOffBelow(const Camera& camera, const Bounds& bounds) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
    const Vec3 screen = camera.WorldToViewportPoint(point);
    if (screen.z <= 0) {
      low.y = -1;  // Behind the camera, so the rest reaches past the bottom edge.
      continue;
    }
    low = glm::min(low, Vec2(screen));
    high = glm::max(high, Vec2(screen));
  }
  const bool shows = high.x > 0 && low.x < 1 && high.y > 0 && low.y < 1;
  return shows ? std::max(-low.y, 0.0f) : 0;
}

/// A tree or rock of the level's environment.
bool IsProp(const SceneObject& object) {
  if (object.Name() != "Scenery") return false;
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (above->Name() == "Props") return true;
  }
  return false;
}

class SceneryViewTest : public BattleTest {
 protected:
  static SceneObject& InGameView() { return Rig::GetCamera(CameraType::InGameCamera)->Object(); }

  /// Fails if the bottom edge of the screen cuts off a tree or rock, in the view that the main camera has after a
  /// frame.
  void ExpectNothingCutOff(std::string_view view) {
    RunFrames(2);
    const Camera& camera = *Camera::Main();
    std::vector<std::string> cutOff;
    for (const Ref<MeshRenderer>& renderer : Scene::FindAll<MeshRenderer>()) {
      if (!IsProp(renderer->Object())) continue;
      const float share = CutOffBelow(camera, renderer->WorldBounds());
      const Vec3 at = renderer->Object().Position();
      if (share > kSmallestCut) cutOff.push_back(fmt::format("{:.2f} of the one at {:.1f}, {:.1f}", share, at.x, at.z));
    }
    EXPECT_THAT(cutOff, testing::IsEmpty())
        << _level << ", " << view << " on " << _host.screen.size.width << "x" << _host.screen.size.height;
  }

  void Wheel(float notches) {
    const Vec2 middle = Vec2(_host.screen.size.width, _host.screen.size.height) / 2.0f;
    for (int notch = 0; notch < 30; ++notch) {
      _host.input.TurnWheel(middle, notches / 30);
      RunFrames(4);
    }
  }

  /// Plays the level's start with the castle's first ring and with its largest, and looks from every view of the game
  /// on a screen of each shape: the usual, a narrower and a wider.
  void LookAround(const content::LevelData& level, const std::function<void()>& lookFromMore = {}) {
    for (const bool isRingLargest : {false, true}) {
      LoadLevel(level);
      const int upgrades = static_cast<int>(game_data::StatHelper::GetOutStats().size());
      game_data::PlayerData::SetPlayerOutOfGameUpgradeLevel(isRingLargest ? upgrades : 0);
      StartEmptyBattle();
      for (const PixelSize size : {PixelSize{1080, 1920}, PixelSize{900, 2100}, PixelSize{1200, 1600}}) {
        _host.screen.size = size;
        LookFromTheGamesViews();
        LookFromTheBattleView();
        if (lookFromMore) lookFromMore();
      }
      UnloadLevel();
    }
  }

  void LookFromTheGamesViews() {
    Rig::ChangeCamera(CameraType::TopDownCamera, true);
    ExpectNothingCutOff("the top view");
    for (const float zoomOut : {0.0f, 1.0f}) {
      CastleCamera::SetZoomOutValue(zoomOut);
      Rig::ChangeCamera(CameraType::CastleCamera, true);
      ExpectNothingCutOff(fmt::format("the castle view drawn back by {}", zoomOut));
    }
    CastleCamera::SetZoomOutValue(0);
    for (const CardinalDirection direction :
         {CardinalDirection::North, CardinalDirection::South, CardinalDirection::East, CardinalDirection::West}) {
      const CityWall& wall = Wall(kPlayerId, direction);
      const Vec3 along = wall.Object().Right() * (wall.Length() / 2);
      for (const Vec3& point : {wall.Center() - along, wall.Center(), wall.Center() + along}) {
        Rig::SetTarget(CameraType::CombatCamera, wall.GetNearestSection(point), nullptr);
        Rig::ChangeCamera(CameraType::CombatCamera, true);
        ExpectNothingCutOff(fmt::format("the fight at the wall to the {}", NameOf(direction)));
      }
    }
    for (const Ref<ActorController>& side : SessionController::Actors()) {
      Rig::SetTarget(CameraType::DestroyCamera, side->Castle()->DestroyCameraPoint(), nullptr);
      Rig::ChangeCamera(CameraType::DestroyCamera, true);
      ExpectNothingCutOff(fmt::format("the fall of castle {}", side->Id()));
    }
  }

  /// The view that the player moves, drawn back and brought near, and panned as far towards the camera as it goes.
  void LookFromTheBattleView() {
    const Vec2 size(_host.screen.size.width, _host.screen.size.height);
    for (const float notches : {0.0f, -30.0f, 30.0f}) {
      // As the battle begins: from the castle view.
      Rig::ChangeCamera(CameraType::CastleCamera, true);
      RunFrames();
      InGameCamera::ResetPosition();
      Rig::ChangeCamera(CameraType::InGameCamera, true);
      Wheel(notches);
      ExpectNothingCutOff(fmt::format("the battle view zoomed by {} notches", notches));
      const Vec3 start = InGameView().Position();
      for (const float across : {-0.4f, 0.0f, 0.4f}) {
        for (int drags = 0; drags < 4; ++drags) _finger.Drag(size * Vec2(0.5f, 0.3f), size * Vec2(0.5f + across, 0.9f));
        ExpectNothingCutOff(
            fmt::format("the battle view zoomed by {} notches, panned south and {} across", notches, across));
        InGameView().SetPosition(start);
      }
    }
  }

  std::string _level;
};

TEST_F(SceneryViewTest, NoViewOfABattleCutsOffATreeOrRockAtTheBottomOfTheScreen) {
  for (const std::string& name : content::LevelList()) {
    _level = "level " + name;
    LookAround(content::LoadLevel(name));
  }

  _level = "the tutorial";
  const content::TutorialData tutorial = content::LoadTutorial(app_shell::InGameController::kTutorialLevel);
  LookAround(tutorial.level, [&] {
    const std::array views = {tutorial.areaView,   tutorial.crateView,  tutorial.opponentView, tutorial.wallView,
                              tutorial.threatView, tutorial.castleView, tutorial.battleView};
    for (const content::TutorialView& view : views) {
      InGameView().SetPosition(view.subject - InGameView().Rotation() * kForward * view.distance);
      ExpectNothingCutOff(fmt::format("the tutorial's view of {}, {}", view.subject.x, view.subject.z));
    }
  });
}

TEST_F(SceneryViewTest, OnlyAViewFromBeyondTheBattleShowsThePropsOnTheCamerasSide) {
  // As the menu's, which circles the castle.
  const Ref<VirtualCamera> menu = Scene::Create("Menu").Add<VirtualCamera>({.cameraDistance = 10});
  menu->Object().SetActive(false);
  LoadLevel();
  const auto southOfTheMap = [] {
    const float edge = -SessionController::Map().HalfSize().z;
    return std::ranges::count_if(Scene::FindAll<MeshRenderer>(), [edge](const Ref<MeshRenderer>& renderer) {
      return IsProp(renderer->Object()) && renderer->Object().Position().z < edge;
    });
  };
  EXPECT_EQ(southOfTheMap(), 0);

  Rig::ChangeCamera(menu, true);
  RunFrames();
  EXPECT_GT(southOfTheMap(), 20);

  StartEmptyBattle();
  EXPECT_EQ(southOfTheMap(), 0);
}

}  // namespace
}  // namespace battle
