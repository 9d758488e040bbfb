/*
 * Changes an object's place in the tree, its transform and its components, and leaves activation
 * and destruction to `SceneGraph`. World transforms are computed lazily: a setter writes `_local`
 * and marks the cache stale, and the next read through `World` derives it from the parent. Pose
 * watchers hear of a move only when a fresh cache turns stale, so several moves between two reads
 * reach them once.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/class_state.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActive, active) != active) ClassState<SceneGraph>().RefreshActivity(*this);
}

void SceneObject::Destroy() { ClassState<SceneGraph>().Doom(*this); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.Get() == _parent) return;
  if (parent && parent->IsBelow(*this)) throw std::logic_error(_name + " cannot become its own ancestor.");

  // Needs the old parent, as does `Siblings` below, so both come before `_parent` changes. At
  // world x = 12, under a new parent at x = 10 without turn or scale, the local x becomes 2.
  if (keep == Keep::World) _local = parent ? parent->World().Localize(World()) : World();
  std::erase(Siblings(), this);
  _parent = parent.Get();
  Siblings().push_back(this);
  InvalidateWorld();
  for (const auto& component : _components) component->OnParentChanged(keep);
  ClassState<SceneGraph>().RefreshActivity(*this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = ClassState<SceneGraph>().Create(std::move(name), this);
  // A new object's cache starts out stale, so there is nothing to invalidate.
  child._local.position = localPosition;
  return child;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
  if (child == _children.end()) return {};
  // "a/b" looks for "a" here and passes "b" on. Only the first child named "a" is tried, even if a
  // later namesake has a "b".
  return slash == std::string_view::npos ? Ref(*child) : (*child)->FindChild(path.substr(slash + 1));
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsBelow(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The size is read after the removal: of 3 siblings 2 remain, so index 9 becomes 2, the last
  // place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocal(const Transform& local) {
  _local = local;
  InvalidateWorld();
}

void SceneObject::SetLocalPosition(Vec3 position) {
  _local.position = position;
  InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  _local.rotation = glm::normalize(rotation);
  InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  _local.scale = scale;
  InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent != nullptr ? _parent->World().InverseTransformPoint(position) : position);
}

void SceneObject::SetPosition(Vec3 position, const Component& mover) {
  // Read before `InvalidateWorld` sets the flag. A cache that was stale already may hold an
  // outdated rotation and scale, so it is left to `RefreshWorld`.
  const bool wasFresh = !_isWorldStale;
  const Transform* parent = _parent != nullptr ? &_parent->World() : nullptr;
  // A crowd's parent mostly only shifts it, which spares the turn and the scale.
  const bool isShifted = parent != nullptr && parent->IsShift();
  _local.position = parent == nullptr ? position
                    : isShifted       ? position - parent->position
                                      : parent->InverseTransformPoint(position);
  InvalidateWorld(&mover);
  if (!wasFresh) return;
  // The world's rotation and scale still hold: only its position needs working out. The parent knows already that
  // it has a fresh child.
  _world.position = parent == nullptr ? _local.position
                    : isShifted       ? parent->position + _local.position
                                      : parent->TransformPoint(_local.position);
  _isWorldStale = false;
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate inverts only a unit quaternion. `SetLocalRotation` normalises its input, but a
  // caller of `SetLocal` must pass a unit rotation.
  SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // Joins the list and gets its owner and id before its hooks run, so they can already find it
  // with `Get`. If they add more components, the vector moves only the pointers, and `attached`
  // stays valid.
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  attached._instanceId = ClassState<SceneGraph>().NextInstanceId();
  attached.OnAttached();
  attached.Reconcile();
  return attached;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent != nullptr ? _parent->_children : ClassState<SceneGraph>().Roots();
}

void SceneObject::InvalidateWorld(const Component* mover) {
  // Stale already means that the descendants are stale and the watchers have been told.
  if (std::exchange(_isWorldStale, true)) return;
  if (std::exchange(_mayHaveFreshChild, false)) {
    // Descendants go stale before this object's watchers are called, so a watcher that reads a
    // child's pose gets the new one.
    for (SceneObject* child : _children) child->InvalidateWorld();
  }
  // Relies on `_laterPoseWatchers` being empty while there is no first watcher.
  if (_poseWatcher == nullptr) return;
  if (_poseWatcher != mover) _poseWatcher->OnPoseChanged();
  for (Component* watcher : _laterPoseWatchers) {
    if (watcher != mover) watcher->OnPoseChanged();
  }
}

void SceneObject::RefreshWorld() const {
  if (_parent != nullptr) {
    _world = _parent->World() * _local;
    // Makes the parent's next invalidation visit its children; without it this cache would keep
    // the old pose. Reading the parent's `World` has refreshed the ancestors first, so a fresh
    // object never has a stale parent.
    _parent->_mayHaveFreshChild = true;
  } else {
    _world = _local;
  }
  _isWorldStale = false;
}

}  // namespace engine
