/*
 * Hands a slab measured from the box to each material, every frame or on request.
 */
#include "engine/render/cutout_controller.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

void CutoutController::SetMaterials(MaterialSet materials) {
  // Must precede the assignment, while the old set is still known.
  for (const SharedMaterial& material : _materials) material->SetCutout({});
  _materials = std::move(materials);
}

void CutoutController::Refresh() {
  const SceneObject& box = *_fields.box;
  // A mirrored box has a negative scale: -4 with a margin of 0.5 gives a half length of 2.5.
  const Slab slab{box.Position(), box.Right(), std::abs(box.World().scale.x) / 2 + _fields.margin};
  for (const SharedMaterial& material : _materials) material->SetCutout(slab);
}

void CutoutController::SetUpdateMode(UpdateMode mode) {
  _mode = mode;
  if (mode == UpdateMode::EveryFrame) ResumeHook(FrameHook::LateUpdate);
}

void CutoutController::LateUpdate() {
  if (_mode == UpdateMode::Manual) {
    // In manual mode the hook pauses itself when next called, until SetUpdateMode resumes it.
    PauseHook(FrameHook::LateUpdate);
    return;
  }
  Refresh();
}

}  // namespace engine
