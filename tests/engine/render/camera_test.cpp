/*
 * Checks the camera's projection by hand-worked points, its rays and view matrix against that
 * projection, and which camera counts as the main one. The tests set the fake host's screen size
 * and then ask the camera, so the size must come first.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// The tolerance is absolute, so for screen points it is a fiftieth of a pixel.
MATCHER_P(IsAbout, expected, "") { return glm::distance(arg, expected) < 0.02f; }

class CameraTest : public test_support::EngineTest {
 protected:
  Camera& _camera = Scene::Create("Camera").Add<Camera>({.fieldOfView = 90});
};

TEST_F(CameraTest, ScreenPointsStartAtTheLowerLeft) {
  _host.screen.size = {600, 800};
  EXPECT_THAT(_camera.WorldToScreenPoint({0, 0, 10}), IsAbout(Vec3(300, 400, 10)));
  // A field of view of 90 degrees shows 10 up at a depth of 10, and 10 * 600 / 800 = 7.5 to the
  // side.
  EXPECT_THAT(_camera.WorldToScreenPoint({7.5f, 10, 10}), IsAbout(Vec3(600, 800, 10)));
  EXPECT_THAT(_camera.WorldToViewportPoint({-7.5f, -10, 10}), IsAbout(Vec3(0, 0, 10)));
  EXPECT_LT(_camera.WorldToViewportPoint({0, 0, -5}).z, 0);
}

TEST_F(CameraTest, RaysAndTheDrawnPictureAgreeWithTheProjection) {
  _camera.Object().SetLocal({{5, 30, -20}, FromEuler({55, 20, 0})});
  const Vec3 point(9, 1, 4);
  const Vec3 onScreen = _camera.WorldToScreenPoint(point);

  const Ray ray = _camera.ScreenPointToRay(onScreen);
  // The distance is measured from the ray's origin, not taken from the depth in onScreen.z, so
  // this holds only for a direction of length 1.
  EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsAbout(point));

  const Vec4 clip = _camera.CurrentView().ViewProjection() * Vec4(point, 1);
  EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) / 2.0f * _camera.PixelSize(), IsAbout(Vec2(onScreen)));
}

TEST_F(CameraTest, NarrowScreenKeepsTheViewsWidth) {
  _host.screen.size = {900, 1600};
  EXPECT_THAT(_camera.WorldToViewportPoint({9, 16, 16}), IsAbout(Vec3(1, 1, 16)));
  _host.screen.size = {900, 2100};
  // With the height kept at 16, the width would shrink to 16 * 900 / 2100 = 6.9. Instead it stays
  // 9 and the height grows to 21.
  EXPECT_THAT(_camera.WorldToViewportPoint({9, 21, 16}), IsAbout(Vec3(1, 1, 16)));
}

TEST_F(CameraTest, MainCameraIsTheFirstThatIsEnabled) {
  const Ref<Camera> second = Scene::Create("Second").Add<Camera>();
  EXPECT_EQ(Camera::Main(), Ref(_camera));
  _camera.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  second->Object().Destroy();
  RunFrames();
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
