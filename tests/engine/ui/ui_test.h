#pragma once

#include <span>

#include "engine/core/class_state.h"
#include "engine/render/render_loop.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

/// An empty screen canvas on a screen of the reference size, and a finger.
class UiTest : public test_support::EngineTest {
 protected:
  UiTest() { _root.Add<Canvas>(); }

  /// An element whose centre is measured from the lower left corner of its parent.
  static SceneObject& AddBox(SceneObject& parent, Vec2 center, Vec2 size) {
    return AddElement(parent, "Box", Placement::At(anchor::kBottomLeft, center, size));
  }

  static RectTransform& RectOf(const SceneObject& element) { return *element.Get<RectTransform>(); }

  static std::span<const Quad> ScreenQuads() { return ClassState<RenderLoop>().BuildList().ScreenQuads().Quads(); }

  void Resize(int width, int height) {
    _host.screen.size = {width, height};
    RunFrames();
  }

  void Press(Vec2 point, int finger = 0) {
    _host.input.Press(finger, point);
    RunFrames();
  }

  void Move(Vec2 point, int finger = 0) {
    _host.input.Move(finger, point);
    RunFrames();
  }

  void Release(int finger = 0) {
    _host.input.Release(finger);
    RunFrames();
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  SceneObject& _root = Scene::Create("Canvas");
};

}  // namespace engine
