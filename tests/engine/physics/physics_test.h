#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {

/// Builds the things of a battle as the game does, and writes down their trigger hooks.
class PhysicsTest : public test_support::EngineTest {
 protected:
  /// Two frames always hold a step.
  void Step() { RunFrames(2); }

  static SceneObject& MakeUnit(Vec3 position, Rigidbody::Fields body = {.drag = 5}) {
    SceneObject& unit = Scene::Create("Unit", position);
    unit.SetLayer(LayerNamed("Unit"));
    unit.Add<CapsuleCollider>({.center = kUp});
    unit.Add<Rigidbody>(body);
    return unit;
  }

  /// Runs along x, is 1 thick, and is both solid and a trigger.
  static SceneObject& MakeWall(std::string name, Vec3 position, float length = 18) {
    SceneObject& wall = Scene::Create(std::move(name), position);
    wall.SetLayer(LayerNamed("Wall"));
    for (const bool isTrigger : {false, true}) {
      wall.Add<BoxCollider>({.center = {0, 1.5f, 0}, .size = {length, 3, 1}, .isTrigger = isTrigger});
    }
    return wall;
  }

  static void ResizeWall(SceneObject& wall, float length, float middle = 0) {
    for (const Ref<BoxCollider>& box : wall.GetAllInChildren<BoxCollider>()) {
      box->SetSize({length, 3, 1});
      box->SetCenter({middle, 1.5f, 0});
    }
  }

  struct Listener final : Component {
    explicit Listener(std::vector<std::string>& log) : heard(log) {}
    void OnTriggerEnter(Collider& other) override {
      heard.push_back(Object().Name() + "+" + other.Object().Name());
      if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back(Object().Name() + "-" + other.Object().Name()); }

    std::vector<std::string>& heard;
    std::function<void(Collider&)> onEnter;
  };

  Listener& Listen(SceneObject& object) { return object.Add<Listener>(_heard); }

  /// Steps, and returns what the listeners have heard since the last call: "A+B" when B entered A, "A-B" when it left.
  std::vector<std::string> Hear() {
    Step();
    return std::exchange(_heard, {});
  }

 private:
  std::vector<std::string> _heard;
};

}  // namespace engine
