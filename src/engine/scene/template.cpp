/*
 * Runs a builder function under a fresh root that the scene graph holds back, then either releases
 * that root into the scene or sets it aside as a cached prototype.
 */
#include "engine/scene/template.h"

#include "engine/core/class_state.h"
#include "engine/scene/scene_graph.h"

namespace engine {

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
  SceneGraph& scene = ClassState<SceneGraph>();
  SceneObject& root = scene.BuildHeld(_name, parent.Get(), _build);
  scene.Release(root);
  return root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
  SceneGraph& scene = ClassState<SceneGraph>();
  SceneObject& root = scene.BuildHeld(_name, parent.Get(), _build);
  // Placed between `BuildHeld` and `Release`, so that components find the root where it belongs
  // when they wake.
  root.SetPosition(position);
  root.SetRotation(rotation);
  scene.Release(root);
  return root;
}

const SceneObject& Template::Prototype() const {
  if (!_prototype) {
    SceneGraph& scene = ClassState<SceneGraph>();
    _prototype = scene.BuildHeld(_name, nullptr, _build);
    scene.SetAside(*_prototype);
  }
  return *_prototype;
}

}  // namespace engine
