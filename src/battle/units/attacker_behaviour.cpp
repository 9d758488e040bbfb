/*
 * Runs a unit's fight from one routine that looks ten times a second. While an attack is on, it
 * turns the unit after its target or gives the target up; otherwise it picks a target and begins
 * an attack. `EndAttack` only clears the state, and the next tick decides what follows. Being
 * picked up stops the routine, and landing starts it again.
 */
#include "battle/units/attacker_behaviour.h"

#include "battle/units/damagable_detector.h"
#include "battle/units/unit_anims_controller.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

using game_data::UnitStatType;

/// The fire rate at which the attack clip plays at its own speed.
constexpr float kNormalFireRate = 10;
constexpr float kWatchInterval = 0.1f;
constexpr float kAimSeconds = 0.2f;

}  // namespace

void AttackerBehaviour::Initialize(float powerBonus) {
  // Asked before the base sets the flag. Without it a second call would empty the detector's list
  // in the middle of a fight.
  if (IsInitialized()) return;
  UnitBehaviour::Initialize(powerBonus);
  // The range is there by now, because the base's `Initialize` calls the `InitializeStats` below.
  _damagableDetector->Initialize(OwnerId(), _attackRange);
  StartWatchRoutine();
}

void AttackerBehaviour::InitializeStats(const game_data::UnitStatValues& stats, float powerBonus) {
  UnitBehaviour::InitializeStats(stats, powerBonus);
  _fireRateBonus = stats[UnitStatType::FireRate];
  _attackRange = stats[UnitStatType::AttackRange];
  // The bonus raises the damage only, not the rate or the range.
  _attackPower = stats[UnitStatType::AttackPower] * powerBonus;
}

void AttackerBehaviour::Dispose() {
  UnitBehaviour::Dispose();
  _lookTween.Kill();
  StopWatchRoutine();
  _currentTarget = {};
  EndAttack();
}

// Damage weighted by rate: 20 at a fire rate of 15 counts as 30.
float AttackerBehaviour::Power() const { return _attackPower * _fireRateBonus / kNormalFireRate; }

void AttackerBehaviour::OnCollect() {
  UnitBehaviour::OnCollect();
  StopWatchRoutine();
  EndAttack();
}

void AttackerBehaviour::OnFallen() {
  UnitBehaviour::OnFallen();
  StartWatchRoutine();
}

void AttackerBehaviour::StartWatchRoutine() {
  AnimController().BasicIdle();
  // A second start keeps the routine that is running, so there are never two that choose targets.
  if (!_watching.IsRunning()) _watching = StartRoutine(StandWatch(kWatchInterval));
}

Routine AttackerBehaviour::StandWatch(float interval) {
  for (;;) {
    if (_isAttacking) {
      FollowTarget();
    } else {
      ChooseTarget();
    }
    co_await Seconds(interval);
  }
}

void AttackerBehaviour::FollowTarget() {
  // Also true for an empty target, which ends the attack too.
  if (!_damagableDetector->CanShoot(_currentTarget)) {
    _currentTarget = {};
    EndAttack();
  } else if (!_lookTween.IsPlaying()) {
    // A turn aims at where the target stood when it began. It outlasts a tick, so a new one waits
    // until it is done.
    _lookTween = tween::LookAt(this, Object(), _currentTarget->Position(), kAimSeconds);
  }
}

void AttackerBehaviour::ChooseTarget() {
  // A target still in range is kept even if another has come closer.
  if (!_damagableDetector->IsTargetInRange(_currentTarget)) _currentTarget = _damagableDetector->GetClosest();
  if (_currentTarget) Attack(_currentTarget);
}

void AttackerBehaviour::Attack(Ref<IDamagable> damagable) {
  _isAttacking = true;
  _currentTarget = damagable;
  AnimController().SetSpeed(_fireRateBonus / kNormalFireRate);
  // Without this a second attack in a row would name the clip that is already playing and be
  // ignored.
  AnimController().ResetTriggers();
  AnimController().Attack();
}

void AttackerBehaviour::EndAttack() {
  _isAttacking = false;
  AnimController().SetSpeed(1);
  // With another target in range the clip is left alone, as the next tick attacks again. A unit
  // that is not alive keeps its death clip.
  if (IsAlive() && !_damagableDetector->HasTargetInRange()) AnimController().Idle();
}

void AttackerBehaviour::HitCurrentTarget() {
  if (_damagableDetector->IsFairGame(_currentTarget)) _currentTarget->TakeDamage(_attackPower);
}

}  // namespace battle
