/*
 * Checks how the button answers a finger: it shrinks to 0.9 while pressed, and reports a click
 * only if the press stays on it until the release. One button and one click count serve all the
 * steps, so each step builds on the one before.
 */
#include "app_shell/hud/kov_button.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "virtual_host/scripted_finger.h"

namespace app_shell {
namespace {

using KovButtonTest = test_support::EngineTest;

TEST_F(KovButtonTest, ShrinksUnderTheFingerAndClicksOnlyForAPressThatStaysOnIt) {
  SceneObject& canvas = Scene::Create("Canvas");
  canvas.Add<Canvas>();
  KovButton& button = AddElement(canvas, "Button", Placement::At(anchor::kCenter, {}, {300, 300})).Add<KovButton>();
  int clicks = 0;
  button.Clicked().Add(button, [&] { ++clicks; });
  virtual_host::ScriptedFinger finger(_host.input, [this] { RunFrames(); });
  const Vec2 center(button.Object().Position());
  const auto settledScale = [&] {
    RunSeconds(0.3);
    return button.Object().LocalScale().x;
  };

  finger.Press(center);
  EXPECT_FLOAT_EQ(settledScale(), 0.9f);
  finger.Release();
  EXPECT_FLOAT_EQ(settledScale(), 1);
  EXPECT_EQ(clicks, 1);

  finger.Press(center);
  // Leaving the button gives up the press for good. Coming back before the release adds no click,
  // which the final count of 1 confirms.
  finger.MoveTo({0, 0});
  EXPECT_FLOAT_EQ(settledScale(), 1);
  finger.MoveTo(center);
  finger.Release();

  // Once disabled, the button must neither shrink nor click.
  button.SetInteractable(false);
  finger.Press(center);
  EXPECT_FLOAT_EQ(settledScale(), 1);
  finger.Release();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace app_shell
