#pragma once

#include <utility>
#include <vector>

#include "battle/areas/area_behaviour.h"
#include "engine/core/random.h"
#include "engine/render/material.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace battle {

/// A quarry that raises its owner's income, and keeps a cart going meanwhile. It is see-through while a wall passes.
class StoneAreaBehaviour final : public AreaBehaviour {
 public:
  struct Fields {
    AreaBehaviour::Fields area;
    Ref<SceneObject> mineCart;
    Ref<SceneObject> mineCartTargetPoint;
    /// The cart's load.
    Ref<SceneObject> stones;
    /// For unloading, and for setting off.
    Ref<ParticleSystem> stoneParticle;
    Ref<ParticleSystem> smokeParticle;
    /// These are faded, and the main one changes its first two materials.
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Ref<MeshRenderer> mainRenderer;
    SharedMaterial transparentAtlas;
    SharedMaterial normalAtlas;
  };

  explicit StoneAreaBehaviour(Fields fields) : AreaBehaviour(fields.area), _quarry(std::move(fields)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnSessionStarted() override;
  void Enable() override;
  void Disable() override;
  void OnCaptured() override;
  void OnReleased() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void OnIncomeEarned();
  Routine MineCartRoutine();
  void UpdateTransparency();

  Fields _quarry;
  Vec3 _mineCartInitialPos;
  /// Owns whatever the cart is doing.
  Scope _cartWork;
  RandomStream _pauses;
  /// Gold for each tick of the owner's income.
  float _income = 0;
  /// Those of the city walls that touch it.
  std::vector<Ref<Collider>> _colliders;
};

}  // namespace battle
