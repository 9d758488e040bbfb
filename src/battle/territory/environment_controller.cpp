/*
 * Hides the props of the environments of other types first, and only then applies the chosen one,
 * so props that two environments share end up visible.
 */
#include "battle/territory/environment_controller.h"

#include "engine/render/mesh_renderer.h"

namespace battle {

void Environment::Execute(std::span<const Ref<MeshRenderer>> hills, MeshRenderer& ground) const {
  ground.SetMaterial(0, groundMaterial);
  for (const Ref<MeshRenderer>& hill : hills) {
    // The set has to fit the hill's slots, so a hill with one slot gets the base material alone.
    hill->SetMaterials(hill->SlotCount() == 1 ? MaterialSet{baseMaterial} : MaterialSet{baseMaterial, hillMaterial});
  }
  objectParent->SetActive(true);
}

void EnvironmentController::ChangeEnvironment(EnvironmentTypes type) {
  const Environment* chosen = nullptr;
  for (const Environment& environment : _fields.environments) {
    if (environment.type == type) {
      chosen = &environment;
    } else {
      environment.Dispose();
    }
  }
  if (chosen != nullptr) chosen->Execute(_fields.hillsRenderers, *_fields.ground);
}

}  // namespace battle
