/*
 * Plays whole battles to check what helps a player who has lost sight of the action: pins that
 * point to fights out of view, and the button that flies the camera back to the castle. The
 * fixture starts a battle before each test. Its helpers look up the camera, the pin controller and
 * the button in the scene on each call, so nothing is held over a restart. Finger input moves the
 * view, while fights start either through real contact between walls or through combat events that
 * the tests invoke directly.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/game_test.h"
#include "app_shell/hud/castle_button_behaviour.h"
#include "app_shell/hud/combat_indicator.h"
#include "app_shell/hud/combat_indicator_controller.h"
#include "app_shell/panels/game_content_types.h"
#include "battle/camera/camera_controller.h"
#include "battle/fights/combat_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/scene/scene.h"

namespace app_shell {
namespace {

using battle::CameraController;
using battle::CameraType;
using battle::CityWall;
using battle::CombatController;

class CameraAidsTest : public GameTest {
 protected:
  CameraAidsTest() {
    StartAtMenu();
    StartBattle();
  }

  static Vec3 CastleOf(int id) { return Side(id).Castle()->Object().Position(); }

  /// The wall of one side that looks towards another.
  static CityWall& WallFacing(int id, int otherId) {
    // Scores a wall by how far its push direction runs along the line between the castles. The
    // wall that pushes straight at the other castle scores highest, one that pushes sideways
    // scores near zero, and the one at the back scores below zero.
    const auto facing = [&](const auto& wall) {
      return glm::dot(wall->PushDirection(), CastleOf(otherId) - CastleOf(id));
    };
    return *std::ranges::max(Side(id).Object().GetAllInChildren<CityWall>(), {}, facing);
  }

  static bool IsInView(Vec3 point) {
    // Viewport coordinates run from 0 to 1 across the picture and z is the depth. Without the test
    // on z, a point behind the camera could also land between 0 and 1.
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  }

  // False while a flight or another special view is in charge, which is how the tests tell that a
  // flight is still going on.
  static bool PlayerHasTheCamera() {
    return CameraController::CurrentCamera() == CameraController::GetCamera(CameraType::InGameCamera);
  }

  /// Drags the ground to the left, until the castle and all that is north of it have left the screen.
  void LookAway() {
    for (int drags = 0; drags < 2; ++drags) _finger.Drag({1000, 420}, {60, 420});
    RunSeconds(0.4);
    ASSERT_FALSE(IsInView(CastleOf(0)));
  }

  static auto Pins() { return Scene::Find<CombatIndicatorController>()->Indicators(); }
  // The controller may keep a pin whose object is inactive, so the length of its list does not
  // tell how many the player sees.
  static std::vector<Ref<CombatIndicator>> ShownPins() {
    std::vector<Ref<CombatIndicator>> shown;
    std::ranges::copy_if(Pins(), std::back_inserter(shown), [](const auto& pin) { return pin->Object().IsActive(); });
    return shown;
  }
  static Button& CastleButton() { return Scene::Find<CastleButtonBehaviour>()->CastleButton(); }
};

TEST_F(CameraAidsTest, APinLeadsToAFightOutOfViewAndTheCastleButtonLeadsHome) {
  EXPECT_FALSE(CastleButton().IsActiveAndEnabled());
  LookAway();
  CityWall& wall = WallFacing(0, 1);
  const CityWall& enemyWall = WallFacing(1, 0);
  // The distance between the walls along the push direction, less 0.8: 14 would give 13.2. The
  // fight then has to start by itself, through the battle's own contact check.
  wall.SetSize(glm::dot(enemyWall.Center() - wall.Center(), wall.PushDirection()) - 0.8f);
  ASSERT_TRUE(RunUntil([&] { return wall.InCombat(); }));
  RunSeconds(0.5);
  ASSERT_EQ(Pins().size(), 1);
  // The ground was dragged to the left, so the fight lies beyond the left edge, where the pin's x
  // is 0.
  EXPECT_EQ(Pins().front()->Rectangle().AnchoredPosition().x, 0);
  EXPECT_LT(Pins().front()->Object().FindChild("Main/Pointer")->Right().x, -0.5f);
  SavePictures("camera_aids");

  Tap(Pins().front()->Object());
  ASSERT_TRUE(RunUntil(PlayerHasTheCamera));
  RunSeconds(2.1);
  EXPECT_TRUE(IsInView(wall.GetCenterPoint(enemyWall)));
  EXPECT_TRUE(Pins().front()->HasBeenSeen()) << "from now on it shows only while the wall is pushed in";

  LookAway();
  Tap(CastleButton().Object());
  // Short enough to look while the flight is still on: the next test finds the camera still away
  // after 0.8 seconds. The button must hide at the tap, not on arrival.
  RunSeconds(0.4);
  EXPECT_FALSE(CastleButton().IsActiveAndEnabled());
  ASSERT_TRUE(RunUntil(PlayerHasTheCamera, 2));
  RunSeconds(0.4);
  EXPECT_TRUE(IsInView(CastleOf(0)));
  EXPECT_FALSE(CastleButton().IsActiveAndEnabled());
}

TEST_F(CameraAidsTest, AFingerThatComesDownDuringTheFlightHomeStopsTheViewWhereItIs) {
  LookAway();
  Tap(CastleButton().Object());
  RunSeconds(0.8);
  ASSERT_FALSE(PlayerHasTheCamera());
  _finger.Press({540, 1400});
  RunFrames();
  EXPECT_TRUE(PlayerHasTheCamera());
  // Taken after the handover, so that exact equality can be asked for later: from here on neither
  // the flight nor the resting finger may move the view.
  const Transform held = Camera::Main()->Object().World();
  _finger.Rest(2);
  EXPECT_EQ(Camera::Main()->Object().Position(), held.position);
  EXPECT_EQ(Camera::Main()->Object().Rotation(), held.rotation);
  _finger.Release();
  RunSeconds(2);
  EXPECT_EQ(Camera::Main()->Object().Position(), held.position) << "the flight is not taken up again";
}

TEST_F(CameraAidsTest, OnlyThePlayersUnseenFightsKeepAPin) {
  CityWall& wall = WallFacing(0, 1);
  CityWall& enemyWall = WallFacing(1, 0);
  CombatController::CombatStarted().Invoke(wall, enemyWall);
  RunFrames();
  EXPECT_THAT(ShownPins(), testing::IsEmpty());

  LookAway();
  // An enemy wall on both sides stands for a fight that the player has no part in.
  CombatController::CombatStarted().Invoke(enemyWall, enemyWall);
  RunFrames();
  EXPECT_THAT(ShownPins(), testing::IsEmpty()) << "nor does a fight seen once come back";

  // The player's wall comes second here and must still be recognised as the player's. Repeats of
  // one pair are not merged: four events give four pins.
  for (int fight = 0; fight < 4; ++fight) CombatController::CombatStarted().Invoke(enemyWall, wall);
  RunFrames();
  ASSERT_EQ(ShownPins().size(), 4);
  EXPECT_EQ(ShownPins().back()->PlayerWall(), Ref(wall));

  // Only the enemy's wall is named, yet every pin of its fights has to go at once, before another
  // frame runs.
  CombatController::CombatEnded().Invoke(enemyWall);
  EXPECT_THAT(Scene::FindAll<CombatIndicator>(), testing::IsEmpty());

  CombatIndicatorController::Toggle(false);
  CombatController::CombatStarted().Invoke(wall, enemyWall);
  EXPECT_THAT(Pins(), testing::IsEmpty());
}

TEST_F(CameraAidsTest, TheCastleButtonShowsWhenTheViewIsPulledFarBack) {
  _finger.Pinch({540, 900}, 0.6f);
  RunSeconds(0.4);
  // With the castle in view, only the distance of the camera can be the reason for the button to
  // show.
  ASSERT_TRUE(IsInView(CastleOf(0)));
  EXPECT_TRUE(CastleButton().IsActiveAndEnabled());

  Side(0).Defeat();
  RunSeconds(0.4);
  EXPECT_FALSE(CastleButton().IsActiveAndEnabled());
}

TEST_F(CameraAidsTest, ABattleThatEndsDuringTheFlightHomeKeepsItsViewOfTheFall) {
  LookAway();
  Tap(CastleButton().Object());
  RunSeconds(1.7);
  Side(1).Defeat();
  // The first test allows a flight home 2.4 seconds at most. Here 2.7 have passed since the tap,
  // so a flight that had not been dropped would have taken the camera back by now.
  RunSeconds(1);
  EXPECT_EQ(CameraController::CurrentCamera(), CameraController::GetCamera(CameraType::DestroyCamera));
}

TEST_F(CameraAidsTest, ARestartDuringTheFlightHomeLeavesBothWorkingInTheNextBattle) {
  LookAway();
  CombatController::CombatStarted().Invoke(WallFacing(0, 1), WallFacing(1, 0));
  Tap(CastleButton().Object());
  InGameController::Instance()->RestartLevel();
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  StartBattle();
  EXPECT_THAT(Pins(), testing::IsEmpty());
  LookAway();
  EXPECT_TRUE(CastleButton().IsActiveAndEnabled());
}

}  // namespace
}  // namespace app_shell
