#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A recipe for a tree of objects: a function that fills a root. `Resources` keeps the game's templates.
class Template final : public Owner {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  const std::string& Name() const { return _name; }

  /// Builds the whole tree inactive and then activates it, so each component wakes among finished neighbours.
  /// The root keeps the local transform that the builder gave it.
  SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
  /// The same, placed in the world before it wakes.
  SceneObject& Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;

  /// One copy outside the scene that never wakes, to read authored fields from.
  const SceneObject& Prototype() const;

 private:
  std::string _name;
  Builder _build;
  mutable Ref<SceneObject> _prototype;
};

}  // namespace engine
