#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

/// Which transform an object keeps when it gets another parent.
enum class Keep { World, Local };

/// Whether a search looks at inactive objects. The object that it starts from is always looked at.
enum class Inactive { Skip, Include };

/// A named node of the scene's hierarchy, with a transform and components. The scene owns it; it is made by
/// `Scene::Create`, `AddChild` or a `Template`, and stays in memory until the end of the frame of its `Destroy`.
class SceneObject final : public Owner {
 public:
  /// Lets only the scene construct one.
  class Key {
    friend class SceneGraph;
    Key() = default;
  };

  SceneObject(Key /*key*/, std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// Set it before the object's colliders are enabled. Children do not inherit it.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // Activity and life

  /// The object's own switch.
  bool IsActive() const { return _isActive; }
  /// Wakes, enables or disables the components of the whole tree, inside this call.
  void SetActive(bool active);
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

  /// At the end of the frame the tree is disabled, then destroyed.
  void Destroy();
  /// Lets a root object survive scene loads.
  void SetPersistent() { _isPersistent = true; }

  // Hierarchy

  Ref<SceneObject> Parent() const { return _parent; }
  /// Becomes the last child of `parent`, or a root if that is empty. Throws if it would become its own ancestor.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  /// Valid until the children change: copy it to re-parent them in a loop.
  std::span<SceneObject* const> Children() const { return _children; }
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  /// The direct child of that name, or with "a/b" the child's child.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// Also true of the object itself.
  bool IsBelow(const SceneObject& ancestor) const;
  /// An index beyond either end counts as that end.
  void SetSiblingIndex(int index);

  // Transform

  const Transform& Local() const { return _local; }
  void SetLocal(const Transform& local);
  Vec3 LocalPosition() const { return _local.position; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _local.rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return _local.scale; }
  void SetLocalScale(Vec3 scale);

  const Transform& World() const {
    if (_isWorldStale) RefreshWorld();
    return _world;
  }
  Vec3 Position() const { return World().position; }
  void SetPosition(Vec3 position);
  /// As `SetPosition`, for a component of this object that moves it and so need not hear of the move. A world that
  /// was up to date stays so.
  void SetPosition(Vec3 position, const Component& mover);
  Quat Rotation() const { return World().rotation; }
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns the forward axis to a world point. Nothing happens if the object stands on that point.
  void LookAt(Vec3 point, Vec3 up = kUp);

  // Components

  /// `hinge.Add<Door>({.leaf = leaf, .reverse = true})`. On an active object it wakes inside this call.
  template <class T>
  T& Add(typename T::Fields fields) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::move(fields))));
  }

  /// For a component without authored fields, or with all of them at their defaults.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && !std::is_default_constructible_v<T>) {
      return Add<T>(typename T::Fields{});
    } else {
      return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
  }

  /// In the order in which they were added.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  // Searches find a class, a base or an interface. They go depth-first in child order, this object first.

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      if ((*child)->IsSearched(inactive)) found = (*child)->GetInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, inactive);
    return found;
  }

  /// As `GetAllInChildren`, appending to `found`.
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    ForEachInChildren<T>(inactive, [&found](T& match) { found.emplace_back(&match); });
  }

  /// Calls `visit(T&)` for what `GetAllInChildren` would find, in its order. The visit must not add or remove
  /// components or objects.
  template <class T, class Visit>
  void ForEachInChildren(Inactive inactive, const Visit& visit) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
    for (const SceneObject* child : _children) {
      if (child->IsSearched(inactive)) child->ForEachInChildren<T>(inactive, visit);
    }
  }

  /// On this object or its nearest ancestor that has one, active or not.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> found = Get<T>();
    return found || _parent == nullptr ? found : _parent->GetInParent<T>();
  }

 private:
  friend class Component;
  friend class SceneGraph;

  Component& Attach(std::unique_ptr<Component> component);
  bool IsSearched(Inactive inactive) const { return _isActive || inactive == Inactive::Include; }
  std::vector<SceneObject*>& Siblings() const;
  /// Tells the pose watchers of the object and its descendants, but for `mover`.
  void InvalidateWorld(const Component* mover = nullptr);
  void RefreshWorld() const;

  // What a move reads and writes comes first, together.
  SceneObject* _parent = nullptr;
  Transform _local;
  /// A cache. If it is stale, so is that of every descendant.
  mutable Transform _world;
  mutable bool _isWorldStale = true;
  /// Whether a child may have refreshed its cache since this one's went stale: until one has, a move need not visit
  /// the children, whose caches are stale already.
  mutable bool _mayHaveFreshChild = false;
  /// The first of its components that asked to hear of its moves, kept beside its pose; a move need not visit the
  /// components that did not ask.
  Component* _poseWatcher = nullptr;
  /// The others that asked.
  std::vector<Component*> _laterPoseWatchers;
  std::vector<SceneObject*> _children;

  std::string _name;
  std::string _tag;
  int _layer = kDefaultLayer;
  std::vector<std::unique_ptr<Component>> _components;
  /// The object's place in the scene's store.
  size_t _storeIndex = 0;

  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  /// Inactive whatever its switch says: it is being built, is a prototype, or is being destroyed.
  bool _isHeld = false;
  bool _isPersistent = false;
  bool _isDoomed = false;
};

}  // namespace engine
