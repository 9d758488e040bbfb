#pragma once

#include <utility>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Trims the meshes that use some materials to the length of a box, so that a row of whole pieces can end anywhere.
class CutoutController final : public Component {
 public:
  struct Fields {
    /// A cube of side 1, of which only the extent along its x axis counts.
    Ref<SceneObject> box;
    /// World units that still show beyond each end.
    float margin = 0;
  };

  enum class UpdateMode { EveryFrame, Manual };

  explicit CutoutController(Fields fields) : _fields(fields) {}

  void SetUpdateMode(UpdateMode mode);
  /// The materials that it had before show whole again.
  void SetMaterials(MaterialSet materials);
  /// Gives the materials the box as it stands now.
  void Refresh();

 private:
  void LateUpdate() override;
  void OnDestroy() override { SetMaterials({}); }

  Fields _fields;
  UpdateMode _mode = UpdateMode::EveryFrame;
  MaterialSet _materials;
};

}  // namespace engine
