/*
 * Drives the camera rig, its views and the player's gestures, and checks what the main camera then
 * shows. The rig tests switch views and record completions in `_notes`, so both their order and
 * their timing can be compared. The gesture tests mostly note which ground point lies under a
 * pixel, move the scripted fingers or the wheel, and ask whether that point is still under the
 * finger. Frames have to run between a change and a check on the eye, because the eye follows the
 * chosen view only as frames pass.
 */
#include <string>
#include <vector>

#include "battle/battle_test.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/castle_camera.h"
#include "battle/camera/in_game_camera.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "engine/core/plane.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace battle {
namespace {

using testing::ElementsAre;
using Rig = CameraController;

// Works for Vec2 and Vec3 alike, and a distance equal to the tolerance still passes.
MATCHER_P2(IsNear, point, tolerance, "") { return glm::distance(arg, point) <= tolerance; }

class CameraTest : public BattleTest {
 protected:
  // The centre of a 1080 by 1920 screen.
  static constexpr Vec2 kMiddle{540, 960};

  static SceneObject& Eye() { return Camera::Main()->Object(); }
  // The pixel must look at the ground: the hit is dereferenced, and a ray into the sky has none.
  static Vec3 GroundAt(Vec2 pixel) { return *Plane{.normal = kUp}.Raycast(Camera::Main()->ScreenPointToRay(pixel)); }
  // Tells which view is chosen, not whether the blend to it has finished.
  static bool Shows(CameraType type) { return VirtualCamera::Foremost() == Rig::GetCamera(type); }
  static SceneObject& InGameView() { return Rig::GetCamera(CameraType::InGameCamera)->Object(); }

  // The action is bound to the shell, which outlives the levels, so a note can still arrive after
  // its level was unloaded.
  Action Note(std::string text) {
    return {_shell, [this, text = std::move(text)] { _notes.push_back(text); }};
  }

  void PressTwo(Vec2 first, Vec2 second) {
    _host.input.Press(0, first);
    _host.input.Press(1, second);
    RunFrames();
  }

  void LiftTwo() {
    _host.input.Release(0);
    _host.input.Release(1);
    RunFrames(2);
  }

  std::vector<std::string> _notes;
};

// The rig

TEST_F(CameraTest, CallsMadeBetweenLevelsWaitForTheNextRigInTheirOrder) {
  LoadLevel();
  EXPECT_EQ(Rig::CurrentCamera(), Rig::GetCamera(CameraType::TopDownCamera));
  UnloadLevel();

  // The cut is carried out first, so the blend to the combat view starts from high above. That is
  // why the combat view is already foremost while the eye is still over 100 up. Were the calls
  // swapped or the first one lost, this height would not show.
  Rig::ChangeCamera(CameraType::TopDownCamera, true);
  Rig::ChangeCamera(CameraType::CombatCamera, Note("arrived"));
  LoadLevel();
  EXPECT_TRUE(Shows(CameraType::CombatCamera));
  EXPECT_GT(Eye().Position().y, 100);

  // The default blend takes about two seconds: nothing is reported at 1.95 s, and the note is
  // there by 2.1 s.
  RunSeconds(1.95);
  EXPECT_TRUE(_notes.empty());
  RunSeconds(0.15);
  EXPECT_THAT(_notes, ElementsAre("arrived"));
  EXPECT_THAT(Eye().Position(), IsNear(Rig::CurrentCamera()->Object().Position(), 0.001f));
}

TEST_F(CameraTest, ARigThatWakesInTheFrameInWhichTheLastOneGoesTakesOver) {
  LoadLevel();
  // The same steps as UnloadLevel but without its frame, so the old rig is still waiting to be
  // destroyed when the new one wakes.
  _shell->level->GetInChildren<SessionController>()->Dispose();
  _shell->level->Destroy();
  LoadLevel();
  Rig::ChangeCamera(CameraType::DestroyCamera, true);
  EXPECT_TRUE(Shows(CameraType::DestroyCamera));
}

TEST_F(CameraTest, OnlyALaterCompletionDropsTheOneThatWaits) {
  LoadLevel();
  Rig::ChangeCamera(CameraType::CastleCamera, Note("dropped"));
  RunSeconds(0.5);
  // This call brings a completion of its own, so it replaces "dropped" before that blend has
  // ended.
  Rig::ChangeCamera(CameraType::CombatCamera, 1, Note("kept"), BlendStyle::EaseInOut);
  RunSeconds(0.5);
  // A cut without a completion leaves "kept" waiting.
  Rig::ChangeCamera(CameraType::DestroyCamera, true);
  // Stops 5 ms short of two physics steps: even after a cut the completion is not reported at
  // once.
  RunSeconds(2 * Time::kPhysicsStep - 0.005);
  EXPECT_TRUE(_notes.empty());
  RunSeconds(3);
  EXPECT_THAT(_notes, ElementsAre("kept"));
}

TEST_F(CameraTest, AFadingSwitchCutsUnderTheCoverAndReportsBothEnds) {
  LoadLevel();
  Rig::ChangeCameraByFading(CameraType::CastleCamera, Note("covered"), Note("clear"));
  // The cover is still closing, so the old view has to remain until "covered" is noted.
  EXPECT_TRUE(Shows(CameraType::TopDownCamera));
  ASSERT_TRUE(RunUntil([&] { return !_notes.empty(); }));
  EXPECT_THAT(_notes, ElementsAre("covered"));
  EXPECT_TRUE(Shows(CameraType::CastleCamera));
  EXPECT_FALSE(Rig::MainCameraBrain()->IsBlending());
  RunSeconds(1);
  EXPECT_THAT(_notes, ElementsAre("covered", "clear"));
}

TEST_F(CameraTest, AnyViewOfTheSceneCanBeAimedAndOnlyAMissingOneIsAnError) {
  const Ref<VirtualCamera> menu = Scene::Create("Menu").Add<VirtualCamera>({.cameraDistance = 10});
  // Inactive before the level loads, so the rig has to reach a view that is switched off.
  menu->Object().SetActive(false);
  LoadLevel();
  SceneObject& target = Scene::Create("Target", {5, 0, 7});
  Rig::ChangeCamera(menu, Ref(target));
  RunSeconds(2.1);
  EXPECT_THAT(OnScreen(target.Position()), IsNear(kMiddle, 1));

  // No view is listed under 9. While the menu view exists, the calls leave it foremost and log
  // nothing.
  Rig::SetTarget(static_cast<CameraType>(9), target, target);
  Rig::ChangeCamera(static_cast<CameraType>(9));
  EXPECT_EQ(VirtualCamera::Foremost(), menu);
  EXPECT_EQ(CountLogged("Camera not found"), 0);

  // With the current view destroyed, SetTarget has nothing to aim, and this is the one call that
  // logs.
  menu->Object().Destroy();
  RunFrames();
  Rig::SetTarget(target, target);
  EXPECT_EQ(CountLogged("Camera not found : CameraController.SetTarget"), 1);
}

TEST_F(CameraTest, TheCurrentCameraIsTheViewOnTheScreenWhetherTheRigListsItOrNot) {
  // Its priority is high but it is inactive, so it must not be taken for the current view.
  const Ref<VirtualCamera> unused = Scene::Create("Unused").Add<VirtualCamera>({.priority = 50});
  unused->Object().SetActive(false);
  LoadLevel();
  EXPECT_EQ(Rig::CurrentCamera(), Rig::GetCamera(CameraType::TopDownCamera));

  const Ref<VirtualCamera> late = Scene::Create("Late").Add<VirtualCamera>({.cameraDistance = 10});
  SceneObject& target = Scene::Create("Target", {5, 0, 7});
  Rig::ChangeCamera(late, true);
  // Names no view, so it aims the current one, which was created after the rig.
  Rig::SetTarget(target, target);
  RunFrames();
  EXPECT_EQ(Rig::CurrentCamera(), late);
  EXPECT_THAT(OnScreen(target.Position()), IsNear(kMiddle, 1));
}

// The views

TEST_F(CameraTest, TheCastleViewDrawsBackNoFurtherThanItsLimitsAndIgnoresCallsBetweenLevels) {
  LoadLevel();
  const Ref<VirtualCamera> view = Rig::GetCamera(CameraType::CastleCamera);
  const float nearest = view->CameraDistance();
  // The value is a share of the way from the nearest distance to 50, held between 0 and 1: 0.5
  // gives the midpoint, 1.7 counts as 1 and -0.2 as 0.
  for (const auto [value, distance] : {std::pair{0.5f, (nearest + 50) / 2}, {1.7f, 50}, {-0.2f, nearest}}) {
    CastleCamera::SetZoomOutValue(value);
    EXPECT_FLOAT_EQ(view->CameraDistance(), distance);
  }

  StartEmptyBattle();
  PlacePushers(kPlayerId, CardinalDirection::West, 10);
  ASSERT_TRUE(RunUntil([] { return Side(kPlayerId).Size() > 400; }, 30));
  CastleCamera::UpdateZoom();
  // A size of 430 would give a share of (430 - 330) / 1000 = 0.1. The wait for more than 400 makes
  // sure that the view has really drawn back.
  EXPECT_NEAR(view->CameraDistance(), nearest + (50 - nearest) * (Side(kPlayerId).Size() - 330) / 1000, 0.001f);

  UnloadLevel();
  // Unlike a camera change, a zoom asked for between levels is not kept for the next one, which
  // starts at its nearest distance.
  CastleCamera::UpdateZoom();
  CastleCamera::SetZoomOutValue(1);
  LoadLevel();
  EXPECT_FLOAT_EQ(Rig::GetCamera(CameraType::CastleCamera)->CameraDistance(), nearest);
}

TEST_F(CameraTest, TheTopViewHoldsTheMapAndTheCastleViewTheLargestRingOnEveryScreen) {
  LoadLevel();
  // Set before the battle starts, so that the ring is at its largest.
  game_data::PlayerData::SetPlayerOutOfGameUpgradeLevel(static_cast<int>(game_data::StatHelper::GetOutStats().size()));
  StartEmptyBattle();
  const float toTowers = Wall(kPlayerId, CardinalDirection::North).Length() / 2 + 1;
  // A ring without upgrades reaches 9, so 11 would not be passed if the upgrades had no effect.
  ASSERT_GT(toTowers, 11);
  // Checks the four corners of a box about the centre. For the map the height is flattened to 0,
  // which leaves corners at 40 and 50 on the ground; for the ring the box is 3 high.
  const auto expectInView = [](Vec3 center, Vec3 reach) {
    for (const Vec3& corner : {Vec3(-1, 1, -1), Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(1, 1, 1)}) {
      const Vec2 point = Camera::Main()->WorldToViewportPoint(center + corner * reach);
      EXPECT_TRUE(point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1) << point.x << ", " << point.y;
    }
  };
  for (const PixelSize size : {PixelSize{900, 2100}, PixelSize{1080, 1920}, PixelSize{1200, 1600}}) {
    _host.screen.size = size;
    Rig::ChangeCamera(CameraType::TopDownCamera, true);
    RunFrames();
    expectInView({}, SessionController::Map().HalfSize() * Vec3(1, 0, 1));
    Rig::ChangeCamera(CameraType::CastleCamera, true);
    RunFrames();
    expectInView(Side(kPlayerId).Object().Position(), {toTowers, 3, toTowers});
  }
}

// Gestures

TEST_F(CameraTest, APanKeepsTheGroundUnderTheFingerUpToTheEdgeOfItsBox) {
  StartEmptyBattle();
  const Vec3 held = GroundAt(kMiddle);
  _finger.Drag(kMiddle, {700, 800});
  EXPECT_THAT(GroundAt({700, 800}), IsNear(held, 0.01f));

  // Far more travel than the box allows, so the view ends in its corner at x 50, z -60.
  for (int drags = 0; drags < 4; ++drags) _finger.Drag({1000, 500}, {80, 1400});
  EXPECT_THAT(Vec2(Eye().Position().x, Eye().Position().z), IsNear(Vec2(50, -60), 0.001f));
}

TEST_F(CameraTest, AViewOutsideItsBoxIsPannedBackWithoutAJump) {
  StartEmptyBattle();
  // z -75 is 15 beyond the bound at -60. A drag up the screen would lead further out and so does
  // nothing, while a drag down leads back and follows the finger at once, without first snapping
  // to the bound.
  const Vec3 outside{0, 30, -75};
  InGameView().SetPosition(outside);
  _finger.Drag(kMiddle, kMiddle + Vec2(0, 100));
  EXPECT_THAT(Eye().Position(), IsNear(outside, 0.001f));

  const Vec3 held = GroundAt(kMiddle);
  _finger.Drag(kMiddle, kMiddle - Vec2(0, 100));
  EXPECT_THAT(GroundAt(kMiddle - Vec2(0, 100)), IsNear(held, 0.01f));
}

TEST_F(CameraTest, WithUnitsInHandTheViewCreepsAlongWithTheFingerAndASecondOneDoesNothing) {
  StartEmptyBattle();
  const auto units = SpawnUnits(kPlayerId, 1, Side(kPlayerId).Object().Position() + Vec3(0, 0, -6));
  RunSeconds(1);
  Sweep(units);
  ASSERT_TRUE(SessionController::Player()->HasCollectedUnits());
  const float startX = Eye().Position().x;
  const float groundBefore = GroundAt(Input::PointerPosition()).x;
  _finger.MoveTo(Input::PointerPosition() + Vec2(100, 0));
  // Kept to show that the second finger moves nothing at all, hence the exact comparison below.
  const Vec3 position = Eye().Position();
  // Slower than the finger, so that the bunch lands about where the finger lets go.
  const float fingerWay = GroundAt(Input::PointerPosition()).x - groundBefore;
  EXPECT_GT(position.x - startX, fingerWay / 20);
  EXPECT_LT(position.x - startX, fingerWay / 10);

  _host.input.Press(1, {200, 200});
  RunFrames();
  _host.input.Move(1, {150, 180});
  RunFrames();
  EXPECT_EQ(Eye().Position(), position);
  EXPECT_FALSE(InGameCamera::HasMultiTouch());
}

TEST_F(CameraTest, TwoFingersZoomAndTurnTheGroundWithThem) {
  StartEmptyBattle();
  // The first finger rests on the middle while the second goes from 200 to about 312 pixels away
  // and turns by about 50 degrees, so one gesture zooms and turns together.
  const Vec2 from{740, 960};
  const Vec2 to{740, 1200};
  const Vec3 pivot = GroundAt(kMiddle);
  const Vec3 held = GroundAt(from);
  _finger.MoveTwo([&](float share) { return virtual_host::ScriptedFinger::Pair{kMiddle, Lerp(from, to, share)}; }, 1);
  EXPECT_THAT(GroundAt(kMiddle), IsNear(pivot, 0.01f));
  EXPECT_THAT(GroundAt(to), IsNear(held, 0.05f));
}

TEST_F(CameraTest, TheWheelZoomsToThePointerWithinTheHeightBoundsAndTheRightButtonOnlyTurns) {
  StartEmptyBattle();
  const Vec2 pointer{300, 1200};
  const Vec3 aimedAt = GroundAt(pointer);
  // The total is spread over 30 small turns: 20 notches reach the lower bound of 12, and -30 the
  // upper one of 55. The aimed point has to stay under the pointer even when the bound stops the
  // zoom.
  for (const auto [notches, bound] : {std::pair{20.0f, 12.0f}, {-30.0f, 55.0f}}) {
    for (int notch = 0; notch < 30; ++notch) {
      _host.input.TurnWheel(pointer, notches / 30);
      RunFrames(4);
    }
    RunSeconds(0.5);
    EXPECT_NEAR(Eye().Position().y, bound, 0.5f);
    EXPECT_THAT(GroundAt(pointer), IsNear(aimedAt, 0.1f));
    EXPECT_NEAR(DeltaAngle(ToEuler(Eye().Rotation()).y, 0), 0, 0.1f);
  }

  const Vec3 middle = GroundAt(kMiddle);
  const float height = Eye().Position().y;
  _host.input.Twist(60);
  RunSeconds(0.5);
  // Accepts a yaw from 60 to 80 degrees. The turn goes about the middle of the screen, not about
  // the pointer.
  EXPECT_NEAR(ToEuler(Eye().Rotation()).y, 70, 10);
  EXPECT_NEAR(Eye().Position().y, height, 0.03f * height);
  EXPECT_THAT(GroundAt(kMiddle), IsNear(middle, 0.1f));
}

TEST_F(CameraTest, APinchThatJumpsMissesTheGroundOrHasNoSpreadIsSkipped) {
  StartEmptyBattle();
  InGameView().SetRotation(FromEuler({20, 0, 0}));  // The top of the screen is sky.
  // Lets the eye take up the new pitch before its pose is noted.
  RunFrames();
  const Transform before = Eye().World();
  struct Case {
    const char* name;
    Vec2 first;
    Vec2 from;
    Vec2 to;
  };
  // The first pinch leaps about 151 pixels in one frame. The next two have a finger with no ground
  // under it, and the last has a spread of 0, from which no zoom ratio can be formed.
  for (const Case& pinch : {Case{"jumps", {500, 400}, {550, 400}, {700, 420}},
                            Case{"one finger in the sky", {500, 400}, {500, 1900}, {560, 1880}},
                            Case{"both in the sky", {400, 1900}, {500, 1900}, {560, 1880}},
                            Case{"together", {500, 400}, {500, 400}, {500, 400}}}) {
    SCOPED_TRACE(pinch.name);
    PressTwo(pinch.first, pinch.from);
    _host.input.Move(1, pinch.to);
    RunFrames();
    LiftTwo();
    EXPECT_EQ(Eye().Position(), before.position);
    EXPECT_EQ(Eye().Rotation(), before.rotation);
  }
}

TEST_F(CameraTest, MultiTouchEndsWithTheFingersWhateverHappenedMeanwhile) {
  StartEmptyBattle();
  const std::function<void()> switchAway = [] { Rig::ChangeCamera(CameraType::CastleCamera); };
  // The switch comes last because nothing in the loop returns to the in-game view, whereas Enable
  // and UnLock undo the other two.
  for (const auto& interrupt : {std::function(InGameCamera::Disable), std::function(InGameCamera::Lock), switchAway}) {
    InGameCamera::Enable();
    InGameCamera::UnLock();
    PressTwo({400, 900}, {700, 900});
    ASSERT_TRUE(InGameCamera::HasMultiTouch());
    interrupt();
    LiftTwo();
    EXPECT_FALSE(InGameCamera::HasMultiTouch());

    // Compares the in-game view itself, since after the switch the eye is on its way to the castle
    // view.
    const Vec3 position = InGameView().Position();
    _finger.Drag(kMiddle, {700, 800});
    EXPECT_EQ(InGameView().Position(), position);
  }
}

}  // namespace
}  // namespace battle
