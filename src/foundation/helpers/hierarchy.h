#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "foundation/layer.h"

// Searches and bulk operations on the children of an object, active or not.

namespace foundation {

template <class Test>
concept ObjectPredicate = std::predicate<Test, const SceneObject&>;

/// A lazy view of the direct children, valid until they change.
inline auto GetChildren(const SceneObject& parent) {
  return parent.Children() | std::views::transform([](SceneObject* child) -> SceneObject& { return *child; });
}

auto GetChildren(const SceneObject& parent, ObjectPredicate auto matches) {
  return GetChildren(parent) | std::views::filter(matches);
}

Ref<SceneObject> GetFirstChild(const SceneObject& parent, const ObjectPredicate auto& matches) {
  for (SceneObject* child : parent.Children()) {
    if (matches(*child)) return child;
  }
  return {};
}

Ref<SceneObject> GetLastChild(const SceneObject& parent, const ObjectPredicate auto& matches) {
  const auto children = parent.Children();
  const auto last =
      std::find_if(children.rbegin(), children.rend(), [&](SceneObject* child) { return matches(*child); });
  return last != children.rend() ? *last : nullptr;
}

/// The first match below the parent, depth-first.
Ref<SceneObject> GetChildRecursive(const SceneObject& parent, const ObjectPredicate auto& matches) {
  for (SceneObject* child : parent.Children()) {
    if (const Ref<SceneObject> found = matches(*child) ? Ref(child) : GetChildRecursive(*child, matches)) return found;
  }
  return {};
}

Ref<SceneObject> FindRecursive(const SceneObject& parent, std::string_view nameToFind);

/// The object's own, or else the first below it; empty if there is none.
template <class T>
Ref<T> TryGetComponentInChildren(const SceneObject& object) {
  return object.GetInChildren<T>(Inactive::Include);
}

void DestroyChildren(const SceneObject& parent);
void DisableChildren(const SceneObject& parent);
void EnableChildren(const SceneObject& parent);

}  // namespace foundation
