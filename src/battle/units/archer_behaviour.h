#pragma once

#include <vector>

#include "battle/units/attacker_behaviour.h"
#include "engine/scene/template.h"

namespace battle {

/// An attacker with a bow. His arrow leaves when the attack clip says so, and does its damage when it arrives.
class ArcherBehaviour final : public AttackerBehaviour {
 public:
  struct Fields {
    UnitBehaviour::Fields unit;
    Ref<DamagableDetector> damagableDetector;
    /// The hand that draws, and the middle of the string that it draws.
    Ref<SceneObject> hand;
    Ref<SceneObject> string;
    /// From the plainest. Upgrades of his attack power earn him the later ones.
    std::vector<Ref<Template>> arrows;
    /// As an arrow leaves, and as it arrives.
    Sound looseSound;
    Sound landSound;
  };

  explicit ArcherBehaviour(Fields fields);

  void Initialize(float powerBonus) override;
  void EndAttack() override;

 private:
  void Awake() override;
  void OnUpdate() override;
  void OnAnimationMessage(const std::string& animationEvent) override;
  void Shoot(Vec3 targetPosition);

  Ref<SceneObject> _hand;
  Ref<SceneObject> _string;
  std::vector<Ref<Template>> _arrows;
  Sound _looseSound;
  Sound _landSound;
  int _projectileIndex = 0;
  Vec3 _initialStringPos;
};

}  // namespace battle
