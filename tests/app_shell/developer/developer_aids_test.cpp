#include <string>

#include "app_shell/developer/fake_cursor.h"
#include "app_shell/developer/tween_log_handler.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace app_shell {
namespace {

using DeveloperAidsTest = test_support::EngineTest;

TEST_F(DeveloperAidsTest, ThePictureCursorFollowsTheMouseAndItsKeysWrapAround) {
  SceneObject& cursor = Scene::Create("Cursor");
  cursor.Add<FakeCursor>({{cursor.AddChild("a"), cursor.AddChild("b"), cursor.AddChild("c")}});
  const auto shownAfter = [&](Key key) {
    _host.input.PressKey(key);
    RunFrames();
    std::string shown = Input::IsCursorVisible() ? "system" : "";
    for (const SceneObject* picture : cursor.Children()) shown += picture->IsActive() ? picture->Name() : "";
    return shown;
  };

  _host.input.Hover({30, 40});
  EXPECT_EQ(shownAfter(Key::K), "c");
  EXPECT_EQ(cursor.Position(), Vec3(30, 40, 0));
  EXPECT_EQ(shownAfter(Key::L), "a");
  EXPECT_EQ(shownAfter(Key::Space), "system");
  EXPECT_EQ(shownAfter(Key::Space), "a");
  cursor.SetActive(false);
  EXPECT_TRUE(Input::IsCursorVisible());
}

TEST_F(DeveloperAidsTest, APictureCursorWithoutPicturesIsRefused) {
  SceneObject& cursor = Scene::Create("Cursor");
  EXPECT_THROW(cursor.Add<FakeCursor>({}), std::invalid_argument);
  _host.input.PressKey(Key::L);
  RunFrames();
  EXPECT_TRUE(Input::IsCursorVisible());
}

TEST_F(DeveloperAidsTest, TheTweenAlertLightsItsLampsOnlyWhileItIsEnabled) {
  SceneObject& alert = Scene::Create("Alert");
  Canvas& canvas = alert.Add<Canvas>();
  SceneObject& warning = alert.AddChild("Warning");
  SceneObject& error = alert.AddChild("Error");
  canvas.SetComponentEnabled(false);
  warning.SetActive(false);
  error.SetActive(false);
  auto& view = alert.Add<TweenLogHandlerViewElement>({canvas, warning, error});

  TweenLogHandler::OnTweenLogIntercepted().Invoke("Odd");
  view.SetComponentEnabled(false);
  TweenLogHandler::OnExceptionIntercepted().Invoke("Broken");
  EXPECT_TRUE(canvas.IsComponentEnabled() && warning.IsActive());
  EXPECT_FALSE(error.IsActive());

  EXPECT_TRUE(TweenLogHandler::ShouldEnableUIAlert("Odd"));
  EXPECT_FALSE(TweenLogHandler::ShouldEnableUIAlert("Max Tweens reached: 200"));
}

}  // namespace
}  // namespace app_shell
