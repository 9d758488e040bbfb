/*
 * Carries one piece of wall through its pooled life. `Destroy` starts the collapse, whose end
 * leads to `Dispose`, and that resets the piece before handing it back to the pool.
 */
#include "battle/territory/wall_section.h"

#include <utility>

#include "battle/feedback/indicator_behaviour.h"
#include "battle/feedback/pooled_effect.h"
#include "battle/session/resources_controller.h"
#include "battle/territory/collapse.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/core/guid.h"
#include "foundation/pool/tal_object_pool_manager.h"

namespace battle {

void WallSection::Awake() {
  _indicator = Object().GetInChildren<IndicatorBehaviour>();
  _renderer = Object().Get<MeshRenderer>();
  _restScale = Object().LocalScale();
  // With its own copies, a section can be recoloured without changing others that use the same
  // materials.
  if (_fields.cloneMaterial) {
    MaterialSet copies = Materials();
    for (SharedMaterial& material : copies) material = material->Clone();
    SetMaterials(copies);
  }
  ToggleDust(false);
}

std::string WallSection::Id() const { return foundation::GuidOf(*this); }

Vec3 WallSection::BoundsSize() const {
  // Turns the world-aligned bounds back into the section's own axes, which is exact for quarter
  // turns: bounds of 1 by 3 by 4, turned 90 degrees about y, give 4 by 3 by 1. Measured once, then
  // kept.
  if (!_boundSize) _boundSize = glm::abs(glm::conjugate(Object().Rotation()) * _renderer->WorldBounds().Size());
  return *_boundSize;
}

const MaterialSet& WallSection::Materials() const { return _renderer->Materials(); }

void WallSection::SetMaterials(const MaterialSet& materials) { _renderer->SetMaterials(materials); }

void WallSection::Dispose() {
  // Clearing the flag here keeps a second call from recycling the section twice.
  if (!std::exchange(_isInitialized, false)) return;
  StopFalling();
  ToggleDust(false);
  ToggleIndicator(false);
  _isDestroyed = false;
  foundation::TalObjectPoolManager::Recycle(*this);
}

void WallSection::Destroy() {
  constexpr float kDepth = 10;
  if (std::exchange(_isDestroyed, true)) return;
  PlayPooledEffect(ResourcesController::Instance()->WallDestroyParticlePrefab(), Object().Position());
  _destroySequence = Collapse(*this, kDepth, [this] {
    // `Dispose` returns early for a section that is not initialized, so the endless tremble is
    // ended here first.
    StopFalling();
    Dispose();
  });
}

void WallSection::StopFalling() {
  _destroySequence.Kill();
  // Killing the shake can leave the scale anywhere in its swing.
  Object().SetLocalScale(_restScale);
}

void WallSection::ToggleDust(bool shown) {
  if (_fields.dustParticle) _fields.dustParticle->SetActive(shown);
}

void WallSection::ToggleIndicator(bool shown) {
  if (_indicator) _indicator->Toggle(shown);
}

void WallSection::PlayHitParticle() {
  const SceneObject& point = *_fields.hitParticlePoint;
  PlayPooledEffect(ResourcesController::Instance()->WallHitParticlePrefab(), point.Position(), point.Rotation());
}

}  // namespace battle
