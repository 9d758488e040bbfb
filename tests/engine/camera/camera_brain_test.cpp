/*
 * Checks how a CameraBrain picks one of the virtual cameras and moves the real camera to it. Views
 * are told apart by their x, so the main camera's x tells which one is shown or how far a blend
 * has come. A switch uses the default blend set at that moment, which is why the tests set it
 * before they add or disable a view.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class CameraBrainTest : public test_support::EngineTest {
 protected:
  static VirtualCamera& AddView(float x, VirtualCamera::Fields fields = {}) {
    return Scene::Create("View", {x, 0, 0}).Add<VirtualCamera>(fields);
  }

  float X() const { return _main.Position().x; }

  SceneObject& _main = Scene::Create("Main camera");
  Camera& _camera = _main.Add<Camera>();
  CameraBrain& _brain = _main.Add<CameraBrain>();
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndOfEqualsTheLatest) {
  AddView(1, {.priority = 20});
  VirtualCamera& latest = AddView(2, {.priority = 20});
  AddView(3);
  // The views came before the first frame, so there was no picture to blend from.
  EXPECT_FALSE(_brain.IsBlending());
  RunFrames();
  EXPECT_EQ(X(), 2);

  _brain.SetDefaultBlend({BlendStyle::Cut});
  latest.Object().SetActive(false);
  EXPECT_FALSE(_brain.IsBlending());
  RunFrames();
  EXPECT_EQ(X(), 1);
}

TEST_F(CameraBrainTest, BlendsFromTheMomentOfTheSwitchAndCanBeInterruptedWithoutAJump) {
  AddView(0, {.fieldOfView = 40});
  RunFrames();
  AddView(10).Object().SetRotation(FromEuler({0, 90, 0}));
  EXPECT_TRUE(_brain.IsBlending());
  RunFrames(60);
  // The default blend takes two seconds, so 60 frames are half of it. The field of view is then
  // midway between 40 and the default of 60.
  EXPECT_NEAR(X(), 5, 1e-3f);
  EXPECT_NEAR(ToEuler(_main.Rotation()).y, 45, 0.01f);
  EXPECT_NEAR(_camera.FieldOfView(), 50, 0.01f);

  _brain.SetDefaultBlend({.seconds = 1});
  AddView(-20);
  RunFrames();
  // The new blend starts from where the interrupted one stood. It also starts gently: at an even
  // pace the first frame would cover 25 / 60, about 0.42.
  EXPECT_NEAR(X(), 5, 0.05f);
  RunFrames(58);
  EXPECT_TRUE(_brain.IsBlending());
  RunFrames();
  EXPECT_FALSE(_brain.IsBlending());
  EXPECT_EQ(X(), -20);
}

TEST_F(CameraBrainTest, BlendThatFollowsACutInOneFrameStartsAtTheCut) {
  AddView(0);
  RunFrames();
  _brain.SetDefaultBlend({BlendStyle::Cut});
  AddView(100);
  _brain.SetDefaultBlend({});
  AddView(200);
  RunFrames(60);
  // Half way from the cut's 100 to 200. Starting from the view last drawn, at 0, would give 100.
  EXPECT_NEAR(X(), 150, 0.01f);
}

TEST_F(CameraBrainTest, LosingTheViewInMidBlendEndsTheBlend) {
  VirtualCamera& first = AddView(0);
  RunFrames();
  first.Object().SetActive(false);
  VirtualCamera& doomed = AddView(10);
  RunFrames(59);
  doomed.Object().Destroy();
  RunFrames(30);
  EXPECT_FALSE(_brain.IsBlending());
  // With no view left the camera stays where the blend had brought it. When the first view returns
  // it is shown at once, without a blend.
  EXPECT_NEAR(X(), 5, 1e-3f);
  first.Object().SetActive(true);
  RunFrames();
  EXPECT_EQ(X(), 0);
}

TEST_F(CameraBrainTest, FramesItsTargetAtItsDistanceAndStaysWhenThatIsGone) {
  SceneObject& castle = Scene::Create("Castle");
  VirtualCamera& view = AddView(0, {.follow = castle, .followOffset = kUp, .cameraDistance = 40});
  view.Object().SetRotation(FromEuler({55, 30, 0}));
  castle.SetPosition({7, 0, -3});
  view.SetCameraDistance(50);
  RunFrames();
  // The target plus the offset is (7, 1, -3), which has to lie in the middle of the picture at a
  // depth of 50, the distance set last.
  EXPECT_LT(glm::distance(_camera.WorldToViewportPoint({7, 1, -3}), Vec3(0.5f, 0.5f, 50)), 1e-3f);

  const Vec3 before = _main.Position();
  castle.Destroy();
  view.SetLookAt(Scene::Create("Crate", {20, 0, 0}));
  RunFrames(2);
  EXPECT_EQ(_main.Position(), before);
  EXPECT_LT(glm::distance(Vec2(_camera.WorldToViewportPoint({20, 0, 0})), Vec2(0.5f)), 1e-3f);
}

}  // namespace
}  // namespace engine
