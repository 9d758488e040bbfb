/*
 * Forwards the static calls of `Scene` to the shared `SceneGraph`, where a null parent makes a new
 * object a root.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/scene/scene_graph.h"

namespace engine {

SceneObject& Scene::Create(std::string name, Vec3 position) {
  SceneObject& object = ClassState<SceneGraph>().Create(std::move(name), nullptr);
  // No component is attached yet, so this move notifies nobody.
  object.SetLocalPosition(position);
  return object;
}

std::span<SceneObject* const> Scene::Roots() { return ClassState<SceneGraph>().Roots(); }

std::shared_ptr<SceneLoad> Scene::LoadAsync(int sceneIndex) { return ClassState<SceneGraph>().BeginLoad(sceneIndex); }

}  // namespace engine
