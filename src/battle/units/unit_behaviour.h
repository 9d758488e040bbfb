#pragma once

#include <string>

#include "battle/sides/has_owner.h"
#include "battle/units/damagable.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_handle.h"
#include "foundation/update/base_game_behaviour.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/models/unit_data.h"
#include "game_data/value_sets.h"

namespace battle {

class CityWall;
class PusherBehaviour;
class UnitAnimsController;
class UnitColorChanger;

/// A figure that belongs to one side, is carried about by its hand and works where it is dropped. It dies of damage,
/// of age, between a castle and a wall, or when its own wall passes over it.
///
/// One pooled object lives many lives. Each begins with `Initialize` and owes nothing to the one before.
class UnitBehaviour : public foundation::BaseGameBehaviour, public IDamagable, public IHasOwner {
 public:
  struct Fields {
    game_data::UnitTypes unitType = game_data::UnitTypes::Pusher;
    /// Hidden while the unit rides in a hand.
    Ref<SceneObject> model;
    Asset<game_data::UnitData> stats;
    /// Active while it walks or pushes. A kind that leaves no prints has none.
    Ref<SceneObject> footPrint;
    /// Enabled only while it is dead.
    Ref<engine::Collider> deathCollider;
    /// As it dies where it stands.
    Sound fallSound;
  };

  // Their listeners are dropped when the unit goes back to the pool.

  Event<UnitBehaviour&>& OnCollected() { return _onCollected; }
  /// Raised as it leaves the hand, before it has landed.
  Event<UnitBehaviour&>& OnDropped() { return _onDropped; }
  /// Raised once in a life.
  Event<UnitBehaviour&>& Died() { return _died; }

  /// Begins a life with the owner's present stats; `powerBonus` multiplies its power. Does nothing during a life.
  virtual void Initialize(float powerBonus);
  /// Ends the life's timers and routines.
  virtual void Dispose();

  game_data::UnitTypes UnitType() const { return _fields.unitType; }
  const Asset<game_data::UnitData>& Stats() const { return _fields.stats; }
  /// What it adds to its side's total power.
  virtual float Power() const = 0;

  Vec3 Position() const final;
  float CurrentHealth() const final { return _health; }
  /// Not once it has left the field with its defeated side.
  bool CanTakeDamage() const final { return _isInitialized && !_hasDied && !_collected && IsActiveAndEnabled(); }
  void TakeDamage(float damage) final;
  /// The body lies there for a while and turns grey, unless `instant`. Does nothing the second time.
  virtual void HandleDeath(bool instant);
  bool HasDied() const { return _hasDied; }
  bool IsAlive() const { return !_hasDied; }

  /// Real seconds. The whole lifetime if no countdown runs.
  float RemainingLifeTime() const { return _lifeTime - _lifetimeTween.Elapsed(); }
  /// True frees this life from dying of age. False does nothing.
  void ToggleLifetime(bool toggle);

  // For the hands. A carried unit neither ages nor touches anything.

  bool Collected() const { return _collected; }
  virtual void Collect();
  /// Flies to the point, and calls `onDropped` when it lands there alive.
  void Drop(Vec3 dropPoint, Action onDropped);

  /// Walks there, and calls `onReached` unless it is stopped on the way.
  void MoveTo(Vec3 destination, Action onReached, bool isLocal = false, float speedMultiplier = 1);
  /// Turns about the vertical axis.
  void LookAt(Vec3 target);

  void ToggleCollider(bool toggle) { Collider().SetComponentEnabled(toggle); }
  /// Solid, or else a trigger.
  void ToggleCollision(bool toggle) { Collider().SetTrigger(!toggle); }
  /// Simulated, or else kinematic. Either way it comes to rest.
  void TogglePhysic(bool toggle);
  void ToggleModel(bool toggle) const;
  void ToggleFootPrint(bool toggle) const;
  void ChangeColor(Color color) const;

  CapsuleCollider& Collider() const { return *_collider; }
  engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
  UnitAnimsController& AnimController() const;
  UnitColorChanger& ColorChanger() const;

 protected:
  explicit UnitBehaviour(Fields fields);

  /// The owner of work that must end with this life.
  Lifetime Life() const { return _life; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsWalking() const { return _walkTween.IsActive(); }
  void StopWalking() const { _walkTween.Kill(); }

  void Awake() override;
  virtual void InitializeStats(const game_data::UnitStatValues& stats, float powerBonus);
  virtual void OnCollect();
  /// It has landed.
  virtual void OnFallen();

 private:
  virtual void OnAnimationMessage(const std::string& /*animationEvent*/) {}
  /// Whether the unit may now take up a wall or a pusher that it touches. If not, neither of the two below does
  /// anything.
  virtual bool MayJoinOthers() const { return false; }
  virtual void OnCityWallCollided(CityWall& /*cityWall*/) {}
  /// The pusher may be this unit itself.
  virtual void OnPusherCollided(PusherBehaviour& /*pusher*/) {}

  void OnTriggerExit(engine::Collider& other) final;
  void ResetBody();
  bool IsOnGround() const { return !_collected && !_fallTween.IsActive(); }
  Routine CheckWallRoutine();
  /// Reacts to what it touches, and tells whether that is both a castle and a wall.
  bool FeelAround();
  void ReturnToPool();

  Fields _fields;
  Event<UnitBehaviour&> _onCollected;
  Event<UnitBehaviour&> _onDropped;
  Event<UnitBehaviour&> _died;

  Ref<CapsuleCollider> _collider;
  Ref<engine::Rigidbody> _rigidbody;
  Ref<UnitAnimsController> _animController;
  Ref<UnitColorChanger> _colorChanger;

  Scope _life;
  RoutineHandle _checkWallRoutine;
  /// Room for the stats that each spawn reads.
  game_data::UnitStatValues _statValues;
  Tween _lifetimeTween;
  Tween _fallTween;
  Tween _walkTween;
  Tween _greyTween;

  float _lifeTime = 0;
  float _health = 0;
  float _movementSpeed = 0;
  bool _isInitialized = false;
  bool _collected = false;
  bool _hasDied = false;
};

}  // namespace battle
