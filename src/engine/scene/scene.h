#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Makes the objects of a scene with `Scene::Create`. None of them wakes until it has returned.
using SceneBuilder = std::function<void()>;

/// A scene that is being loaded.
struct SceneLoad {
  /// Where `progress` stops while the activation is held back.
  static constexpr float kReady = 0.9f;

  /// From 0 to 1.
  float progress = 0;
  bool isDone = false;
  /// While false, the old scene stays.
  bool allowActivation = true;
};

/// The objects that exist.
class Scene {
 public:
  /// A new, active root object.
  static SceneObject& Create(std::string name, Vec3 position = {});

  /// The first `T` on an active object, woken or not, depth-first.
  template <class T>
  static Ref<T> Find() {
    for (const SceneObject* root : Roots()) {
      if (const Ref<T> found = root->IsActiveInHierarchy() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return {};
  }

  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : Roots()) {
      if (root->IsActiveInHierarchy() || inactive == Inactive::Include) root->CollectInChildren(found, inactive);
    }
    return found;
  }

  /// Valid until the roots change.
  static std::span<SceneObject* const> Roots();

  /// Replaces all but the persistent objects by the game's scene of that index, at the end of a later frame.
  static std::shared_ptr<SceneLoad> LoadAsync(int sceneIndex);
};

}  // namespace engine
