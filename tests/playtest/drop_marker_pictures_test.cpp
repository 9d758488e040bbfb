#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/camera/camera_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/unit_behaviour.h"
#include "content/game.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "playtest/battles.h"
#include "playtest/gestures.h"

namespace playtest {
namespace {

using battle::CardinalDirection;
using battle::SessionController;

const battle::UnitCollectController& Hand() { return *SessionController::Player()->Collector(); }
const battle::ActorController& Player() { return *SessionController::Player(); }
Vec3 Home() { return Player().Castle()->Object().Position(); }

/// Moves the pressed finger until the hand would drop at the point. The view goes along, so it takes a few tries.
void AimAt(Playtest& test, Vec3 point) {
  constexpr int kTries = 8;
  constexpr float kNearEnough = 0.2f;
  constexpr float kMargin = 20;
  const Vec2 size = Camera::Main()->PixelSize();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Vec2 pixel = OnScreen(point - (Hand().DropPoint() - Hand().CollectPoint()));
    test.Finger().MoveTo(glm::clamp(pixel, Vec2(kMargin), size - kMargin));
    test.Wait(0.2f);
    if (glm::distance(Hand().DropPoint(), point) < kNearEnough) return;
  }
}

/// Pinches until the view is as high as it goes.
void ZoomAllTheWayOut(Playtest& test) {
  constexpr int kMostPinches = 30;
  const Vec2 middle = Camera::Main()->PixelSize() / 2.0f;
  for (int pinch = 0; pinch < kMostPinches; ++pinch) {
    const float height = Camera::Main()->Object().Position().y;
    test.Finger().Pinch(middle, 0.6f);
    test.Wait(0.3f);
    if (Camera::Main()->Object().Position().y - height < 0.01f) return;
  }
}

/// Takes up the player's grunts that are in view.
bool TakeGrunts(Playtest& test) {
  Units grunts;
  for (const Ref<battle::UnitBehaviour>& unit : Player().OwnedUnits()) {
    if (unit->UnitType() == game_data::UnitTypes::Pusher) grunts.push_back(unit);
  }
  return Sweep(test, grunts);
}

/// A carry in flight, and the hand held over each kind of drop.
void ShootEachDrop(Playtest& test, std::string_view zoom) {
  constexpr float kInside = 1.5f;
  constexpr float kOutside = 5;
  constexpr float kBesideTheCastle = 4.1f;
  constexpr float kOnTheFloor = 7;
  const battle::CityWall& north = *Player().WallController()->GetWallByDirection(CardinalDirection::North);
  const battle::CityWall& east = *Player().WallController()->GetWallByDirection(CardinalDirection::East);
  ASSERT_TRUE(TakeGrunts(test)) << zoom;
  test.Finger().Slide(OnScreen(north.Center()), 300, 0.3f);
  test.Shoot(fmt::format("{}-carry", zoom));

  const std::pair<std::string_view, Vec3> drops[] = {
      {"wall", north.Center() - north.PushDirection() * kInside},
      {"castle-door-side", Home() - kForward * kBesideTheCastle},
      {"castle-east-side", Home() + east.PushDirection() * kBesideTheCastle},
      {"open-floor", Home() + east.PushDirection() * kOnTheFloor - kForward},
      {"outside", north.Center() + north.PushDirection() * kOutside},
  };
  for (const auto& [name, point] : drops) {
    AimAt(test, point);
    test.Shoot(fmt::format("{}-{}", zoom, name));
  }
  test.Finger().Release();
  test.Wait(1.5f);
}

/// Pictures of what a drop would do, for a person to look at. They are taken only when DUNCREST_SHOTS names a folder.
TEST(DropMarker, PicturesOfACarryAndOfEachDropAtTheBattleViewAndFromAbove) {
  const char* folder = std::getenv("DUNCREST_SHOTS");
  if (!folder) GTEST_SKIP() << "No folder for pictures";
  // Grass, sand and snow.
  for (const int level : {1, 4, 8}) {
    const std::filesystem::path shots = std::filesystem::path(folder) / fmt::format("level-{}", level);
    std::filesystem::create_directories(shots);
    Playtest test({.seed = 1, .level = level, .shotsFolder = shots}, content::MakeGame({}));
    AwaitMenu(test);
    StartBattle(test);
    test.WaitUntil("the battle view", [] {
      return battle::InGameCamera::IsEnabled() && !battle::CameraController::MainCameraBrain()->IsBlending();
    });
    // Room inside the ring that no wall's reach covers.
    Player().WallController()->GetWallByDirection(CardinalDirection::East)->SetSize(6);
    test.Wait(0.5f);
    ShootEachDrop(test, "battle-view");
    ZoomAllTheWayOut(test);
    ShootEachDrop(test, "zoomed-out");
  }
}

}  // namespace
}  // namespace playtest
