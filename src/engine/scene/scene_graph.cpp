#include "engine/scene/scene_graph.h"

#include <stdexcept>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
  SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(SceneObject::Key(), std::move(name)));
  object._storeIndex = _objects.size() - 1;
  object._parent = parent;
  object.Siblings().push_back(&object);
  MarkActivity(object);
  return object;
}

SceneObject& SceneGraph::BuildHeld(std::string name, SceneObject* parent,
                                   const std::function<void(SceneObject&)>& build) {
  SceneObject& root = Create(std::move(name), parent);
  root._isHeld = true;
  MarkActivity(root);
  try {
    build(root);
  } catch (...) {
    Doom(root);
    throw;
  }
  return root;
}

void SceneGraph::Release(SceneObject& root) {
  root._isHeld = false;
  RefreshActivity(root);
}

void SceneGraph::SetAside(SceneObject& root) { std::erase(_roots, &root); }

void SceneGraph::RefreshActivity(SceneObject& root) {
  const size_t first = _unreconciled.size();
  MarkActivity(root);
  ReconcileFrom(first);
}

// The whole tree changes before any hook runs, so that a waking component finds its neighbours active.
void SceneGraph::MarkActivity(SceneObject& object) {
  const bool isParentActive = object._parent != nullptr ? object._parent->_isActiveInHierarchy : !_isBuildingScene;
  const bool isActive = isParentActive && object._isActive && !object._isHeld;
  if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : object._components) {
    if (!isActive) {
      component->StopAllRoutines();
      component->_isDueToDisable = component->_isLive;
    }
    _unreconciled.push_back(component.get());
  }
  for (SceneObject* child : object._children) MarkActivity(*child);
}

void SceneGraph::ReconcileFrom(size_t first) {
  const size_t end = _unreconciled.size();
  for (size_t index = first; index < end; ++index) _unreconciled[index]->Reconcile();
  _unreconciled.resize(first);
}

void SceneGraph::Doom(SceneObject& object) {
  if (!std::exchange(object._isDoomed, true)) _doomed.emplace_back(object);
}

void SceneGraph::EndFrame() {
  DestroyDoomed();
  if (_load) Guarded("a scene load", [this] { AdvanceLoad(); });
}

void SceneGraph::DestroyEverything() {
  while (!_objects.empty()) {
    // The scene first, in its order; then the prototypes, which its last hooks may still read.
    for (SceneObject* root : _roots) Doom(*root);
    if (_roots.empty()) {
      for (const auto& object : _objects) Doom(*object);
    }
    DestroyDoomed();
  }
}

void SceneGraph::Load(int sceneIndex) {
  const SceneBuilder& build = _builders.at(sceneIndex);
  for (SceneObject* root : _roots) {
    if (!root->_isPersistent) Doom(*root);
  }
  DestroyDoomed();

  _isBuildingScene = true;
  try {
    build();
  } catch (...) {
    _isBuildingScene = false;
    throw;
  }
  _isBuildingScene = false;

  const size_t first = _unreconciled.size();
  for (SceneObject* root : _roots) MarkActivity(*root);
  ReconcileFrom(first);
}

std::shared_ptr<SceneLoad> SceneGraph::BeginLoad(int sceneIndex) {
  if (sceneIndex < 0 || sceneIndex >= std::ssize(_builders)) {
    throw std::out_of_range("There is no scene " + std::to_string(sceneIndex) + ".");
  }
  _loadIndex = sceneIndex;
  _load = std::make_shared<SceneLoad>();
  return _load;
}

void SceneGraph::AdvanceLoad() {
  if (_load->progress < SceneLoad::kReady) {
    _load->progress = SceneLoad::kReady;
  } else if (_load->allowActivation) {
    const std::shared_ptr<SceneLoad> load = std::exchange(_load, nullptr);
    load->progress = 1;
    load->isDone = true;
    Load(_loadIndex);
  }
}

void SceneGraph::DestroyDoomed() {
  if (_doomed.empty()) return;
  // Objects that are doomed together can still reach one another from their last hooks. Those may doom more, or move
  // a living object into a tree that has had its turn.
  for (bool hasRunHooks = true; hasRunHooks;) {
    hasRunHooks = false;
    for (size_t next = 0; next < _doomed.size();) hasRunHooks |= SendDestroy(_doomed[next++]);
  }

  // Destructors run only at the end, and find the scene in order. They may doom more, for the next frame.
  std::vector<Ref<SceneObject>> dying = std::exchange(_dying, {});
  ObjectStore expired = std::exchange(_expired, {});
  std::swap(dying, _doomed);
  for (const Ref<SceneObject>& doomed : dying) {
    SceneObject* object = doomed.Get();
    if (object == nullptr) continue;  // Gone with an ancestor.
    std::erase(object->Siblings(), object);
    Expire(*object, expired);
  }
  dying.clear();
  _dying = std::move(dying);
  // The locals of a component's routines may use it to the last.
  ClassState<RoutineScheduler>().Sweep();
  expired.clear();
  _expired = std::move(expired);
}

bool SceneGraph::SendDestroy(Ref<SceneObject> object) {
  if (!object) return false;  // Doomed by a destructor, when it had expired already.
  object->_isHeld = true;
  RefreshActivity(*object);

  bool hasSent = false;
  std::vector<Ref<Component>> components = std::exchange(_receivers, {});
  object->CollectInChildren(components, Inactive::Include);
  for (const Ref<Component>& component : components) {
    // An earlier hook may have moved it out of the tree, which saves it.
    if (!component->Object().IsBelow(*object) || !std::exchange(component->_isAwake, false)) continue;
    Guarded("OnDestroy", [&] { component->OnDestroy(); });
    hasSent = true;
  }
  components.clear();
  _receivers = std::move(components);
  return hasSent;
}

void SceneGraph::Expire(SceneObject& object, ObjectStore& expired) {
  object.Expire();
  for (const auto& component : object._components) component->Expire();
  for (SceneObject* child : object._children) Expire(*child, expired);

  const size_t index = object._storeIndex;
  std::swap(_objects[index], _objects.back());
  _objects[index]->_storeIndex = index;
  expired.push_back(std::move(_objects.back()));
  _objects.pop_back();
}

}  // namespace engine
