/*
 * Plays a fresh battle for each mix of level, wall, window size and finger speed, and checks that
 * a straight carry reaches the wall it was aimed at. Each one passes through the menu and waits
 * for the camera before the finger moves.
 */
#include "playtest/aim.h"

#include <gtest/gtest.h>

#include "battle/camera/camera_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "content/game.h"
#include "engine/camera/camera_brain.h"
#include "playtest/battles.h"

namespace playtest {
namespace {

using battle::CardinalDirection;
using battle::SessionController;

struct Aim {
  int level;
  CardinalDirection wall;
};

/// From the opening view of the level, once it has settled.
bool LandsAtTheWall(const Aim& aim, engine::PixelSize size, float pixelsPerSecond) {
  Playtest test({.seed = 1, .level = aim.level, .size = size}, content::MakeGame({}));
  AwaitMenu(test);
  StartBattle(test);
  // While the camera still blends, the wall moves across the screen, and an aim taken then would
  // point at a place it has left.
  test.WaitUntil("the battle view", [] {
    return battle::InGameCamera::IsEnabled() && !battle::CameraController::MainCameraBrain()->IsBlending();
  });
  return CarryStraightAt(test, SessionController::Player()->WallController()->GetWallByDirection(aim.wall),
                         pixelsPerSecond);
}

TEST(Aiming, AStraightCarryToWhereAWallWasSeenPushesThatWall) {
  using enum CardinalDirection;
  // Level 1 tries all four walls and the other levels one each. These 13 aims, with two sizes and
  // two speeds, make 52 battles.
  constexpr Aim kAims[] = {{1, North}, {1, South}, {1, East}, {1, West}, {2, North}, {3, East}, {4, West},
                           {5, North}, {6, South}, {7, East}, {8, West}, {9, North}, {10, East}};
  for (const engine::PixelSize size : {engine::PixelSize{540, 960}, engine::PixelSize{450, 1050}}) {
    for (const Aim& aim : kAims) {
      for (const float speed : {300.0f, 600.0f}) {
        EXPECT_TRUE(LandsAtTheWall(aim, size, speed))
            << "Level " << aim.level << ", wall " << static_cast<int>(aim.wall) << ", " << size.width << "x"
            << size.height << ", " << speed << " pixels a second";
      }
    }
  }
}

}  // namespace
}  // namespace playtest
