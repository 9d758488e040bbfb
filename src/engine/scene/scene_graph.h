#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The engine's side of `Scene`: owns the objects and carries out their activation and destruction.
class SceneGraph {
 public:
  SceneObject& Create(std::string name, SceneObject* parent);

  /// Builds a tree that stays inactive until `Release`. If `build` throws, the tree is destroyed.
  SceneObject& BuildHeld(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);
  void Release(SceneObject& root);
  /// Takes a held root out of the scene for good, so that no search finds it and no load destroys it.
  void SetAside(SceneObject& root);

  /// Brings the tree in line with a change of its root's switch or parent.
  void RefreshActivity(SceneObject& root);

  void Doom(SceneObject& object);
  /// Destroys the doomed objects and moves a scene load on.
  void EndFrame();
  void DestroyEverything();

  void SetBuilders(std::vector<SceneBuilder> builders) { _builders = std::move(builders); }
  void Load(int sceneIndex);
  std::shared_ptr<SceneLoad> BeginLoad(int sceneIndex);

  std::vector<SceneObject*>& Roots() { return _roots; }
  size_t ObjectCount() const { return _objects.size(); }
  int64_t NextInstanceId() { return ++_lastInstanceId; }

 private:
  using ObjectStore = std::vector<std::unique_ptr<SceneObject>>;

  void MarkActivity(SceneObject& object);
  void ReconcileFrom(size_t first);
  void AdvanceLoad();
  void DestroyDoomed();
  /// Disables the tree and calls `OnDestroy` where that is still due. False if it was nowhere.
  bool SendDestroy(Ref<SceneObject> object);
  /// Empties every `Ref` into the tree and moves its objects to `expired`.
  void Expire(SceneObject& object, ObjectStore& expired);

  /// In no particular order.
  ObjectStore _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Ref<SceneObject>> _doomed;
  /// Scratch space of `DestroyDoomed` and `SendDestroy`, kept so that destroying needs no new memory. Each is taken
  /// while in use, so a call from a hook gets a fresh one.
  std::vector<Ref<SceneObject>> _dying;
  ObjectStore _expired;
  std::vector<Ref<Component>> _receivers;
  /// Components whose object's activity has changed. A stack, since their hooks may change more.
  std::vector<Component*> _unreconciled;
  int64_t _lastInstanceId = 0;

  std::vector<SceneBuilder> _builders;
  bool _isBuildingScene = false;
  std::shared_ptr<SceneLoad> _load;
  int _loadIndex = 0;
};

}  // namespace engine
