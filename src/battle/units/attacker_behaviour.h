#pragma once

#include "battle/units/attacker.h"
#include "battle/units/unit_behaviour.h"

namespace battle {

class DamagableDetector;

/// A unit that fights units: while it stands on the ground it attacks the nearest enemy in its range, and keeps to
/// that one for as long as it can.
class AttackerBehaviour : public UnitBehaviour, public IAttacker {
 public:
  void Initialize(float powerBonus) override;
  void Dispose() override;

  float Power() const final;
  bool IsAttacking() const { return _isAttacking; }

  void StartWatchRoutine() final;
  void StopWatchRoutine() final { _watching.Stop(); }
  /// Begins one attack.
  void Attack(Ref<IDamagable> damagable);
  virtual void EndAttack();

 protected:
  AttackerBehaviour(Fields fields, Ref<DamagableDetector> damagableDetector)
      : UnitBehaviour(std::move(fields)), _damagableDetector(damagableDetector) {}

  Ref<IDamagable> CurrentTarget() const { return _currentTarget; }
  float AttackRange() const { return _attackRange; }
  /// Deals one attack's damage to whoever is the target now, if that one can be hurt.
  void HitCurrentTarget();

 private:
  void InitializeStats(const game_data::UnitStatValues& stats, float powerBonus) override;
  void OnCollect() override;
  void OnFallen() override;

  Routine StandWatch(float interval);
  void FollowTarget();
  void ChooseTarget();

  Ref<DamagableDetector> _damagableDetector;
  Ref<IDamagable> _currentTarget;
  RoutineHandle _watching;
  Tween _lookTween;
  float _attackPower = 0;
  /// 10 is the normal speed.
  float _fireRateBonus = 0;
  float _attackRange = 0;
  bool _isAttacking = false;
};

}  // namespace battle
