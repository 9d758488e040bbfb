#pragma once

#include <span>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace battle {

enum class EnvironmentTypes { Grass = 0, Sand = 1, Snow = 2 };

/// One way to dress a level.
struct Environment {
  /// Gives the ground and the hills its materials, and shows its props.
  void Execute(std::span<const Ref<MeshRenderer>> hills, MeshRenderer& ground) const;
  /// Hides its props.
  void Dispose() const { objectParent->SetActive(false); }

  EnvironmentTypes type = EnvironmentTypes::Grass;
  SharedMaterial groundMaterial;
  /// For the first slot of each hill.
  SharedMaterial baseMaterial;
  /// For the second slot of the hills that have one.
  SharedMaterial hillMaterial;
  Ref<SceneObject> objectParent;
};

/// Dresses its level as one of its environments.
class EnvironmentController final : public Component {
 public:
  struct Fields {
    /// The one that it wakes in.
    EnvironmentTypes type = EnvironmentTypes::Grass;
    Ref<MeshRenderer> ground;
    std::vector<Ref<MeshRenderer>> hillsRenderers;
    std::vector<Environment> environments;
  };

  explicit EnvironmentController(Fields fields) : _fields(std::move(fields)) {}

  /// A type that it does not have hides all props and changes nothing else.
  void ChangeEnvironment(EnvironmentTypes type);

 private:
  void Awake() override { ChangeEnvironment(_fields.type); }

  Fields _fields;
};

}  // namespace battle
