#pragma once

#include "battle/units/pusher.h"
#include "battle/units/unit_behaviour.h"

namespace engine {
class MeshAnimator;
}

namespace battle {

/// A unit that moves territory: it pushes the wall or the castle that it is dropped at. An idle one of the player's
/// also joins in when an own moving wall or a pushing fellow touches it.
class PusherBehaviour : public UnitBehaviour, public IPusher {
 public:
  void Initialize(float powerBonus) override;
  void Dispose() override;
  void HandleDeath(bool instant) override;
  void Collect() override;

  float Power() const final { return _pushPower; }
  float GetPower() const final { return _pushPower; }
  bool IsPushing() const final { return _isPushing; }
  /// Neither pushing nor on its way to a place at the castle.
  bool IsFree() const { return !_isPushing && !IsWalking(); }
  /// The wall that it pushes. Empty at a castle.
  Ref<IPushable> CurrentPushable() const { return _currentPushable; }

  /// Does nothing for a unit that is dead or carried.
  void Push(Vec3 direction, bool usePhysic, Ref<IPushable> pushable) final;
  /// Also calls off a push that has not begun, and the walk to it.
  void StopPushing() final;
  /// Raised by each `StopPushing` that finds it alive, as soon as it no longer pushes.
  Event<>& StoppedPushing() { return _stoppedPushing; }

  using UnitBehaviour::MoveTo;
  /// Runs that way until it is stopped.
  void MoveTo(Vec3 direction);
  /// Drives the body that way, in place of any other.
  void ForceTo(Vec3 direction);

  /// Whether, for this life, it joins a moving wall that touches it.
  void ToggleIdlePusher(bool toggle) { _isIdlePusher = toggle; }
  void SetTutorialPushPower(float pushPower) { _pushPower = pushPower; }

 protected:
  explicit PusherBehaviour(Fields fields) : UnitBehaviour(std::move(fields)) {}

 private:
  void InitializeStats(const game_data::UnitStatValues& stats, float powerBonus) override;
  bool MayJoinOthers() const override { return OwnerId() == kPlayerId && IsFree(); }
  void OnCityWallCollided(CityWall& cityWall) override;
  void OnPusherCollided(PusherBehaviour& pusher) override;
  /// A push ends with the unit's activity, as a routine would.
  void OnDisable() override { StopForcing(); }
  void StopForcing();

  Ref<IPushable> _currentPushable;
  /// Owns the wait between `Push` and its force.
  Scope _pendingPush;
  /// That of `AnimController`, whose stride follows the body while it is forced.
  Ref<MeshAnimator> _figureAnimator;
  float _pushPower = 0;
  bool _isPushing = false;
  /// Whether its body is driven by `ForceTo`; the stride then follows the speed.
  bool _isForced = false;
  bool _isIdlePusher = true;
  Event<> _stoppedPushing;
};

}  // namespace battle
