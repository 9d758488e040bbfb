#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets the physics steps slide an object over the ground, with the first `CapsuleCollider` on that object as its
/// upright body. It is simulated while that collider is in the world and it is not kinematic. The ground is the plane
/// y = 0 and needs no collider. An object above it falls, but its body already stands below, so it cannot sail over a
/// wall. Physics never turns the object.
///
/// Each frame, ahead of the updates, the object is put between its last two simulated positions, so that it moves
/// evenly at any frame rate. Moving the object in any other way takes the body there and leaves its velocity alone.
/// Bodies that overlap ease apart without gaining speed.
class Rigidbody final : public Component {
 public:
  struct Fields {
    /// Decides only which of two bodies gives way.
    float mass = 1;
    /// Per second. A steady acceleration tends to a speed of about acceleration / drag.
    float drag = 0;
    bool isKinematic = false;
  };

  /// Metres a second. At this speed a body still cannot step over a wall.
  static constexpr float kTopSpeed = 20;

  explicit Rigidbody(Fields fields);

  /// A kinematic body has no velocity and moves only with its object. Its collider still shoves others.
  bool IsKinematic() const { return _fields.isKinematic; }
  void SetKinematic(bool isKinematic);

  /// Along the ground.
  Vec3 Velocity() const { return _velocity; }
  /// Takes the level part. A vector that is not finite counts as zero.
  void SetVelocity(Vec3 velocity);

  /// Metres a second squared, for the next physics step only, whatever the mass.
  void AddAcceleration(Vec3 acceleration);
  /// The same in every physics step while the body is simulated, until it is changed. Zero to stop.
  void SetSteadyAcceleration(Vec3 acceleration);
  Vec3 SteadyAcceleration() const { return _steadyAcceleration; }

 private:
  friend class Body;

  void Awake() override;
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  /// Drops all motion and has the world look at the body again.
  void Reset();

  Fields _fields;
  Ref<Collider> _capsule;
  Vec3 _velocity;
  Vec3 _acceleration;
  Vec3 _steadyAcceleration;
};

}  // namespace engine
