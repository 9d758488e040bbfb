#pragma once

#include <vector>

#include "battle/units/damagable.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace battle {

/// Keeps track of the enemies inside the trigger sphere on its object.
///
/// One that is picked up or goes back to the pool leaves the sphere without a word, so every answer is checked
/// against where the enemy is, and whose, now.
class DamagableDetector final : public Component {
 public:
  /// Forgets all enemies.
  void Initialize(int ownerId, float range);

  bool HasTargetInRange() const;
  /// Empty if there is none.
  Ref<IDamagable> GetClosest();
  /// Forgets a target that has strayed well beyond the sphere.
  bool IsTargetInRange(Ref<IDamagable> target);

  /// Whether it belongs to another side and can be hurt, wherever it is.
  bool IsFairGame(Ref<IDamagable> target) const;
  /// The same, and no more than a step or two beyond the sphere.
  bool CanShoot(Ref<IDamagable> target) const;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Holds(Ref<IDamagable> target) const;
  float DistanceTo(const IDamagable& target) const;

  Ref<SphereCollider> _collider;
  /// In the order in which they came.
  std::vector<Ref<IDamagable>> _damagablesInRange;
  int _ownerId = 0;
};

}  // namespace battle
