/*
 * Takes in the motion that the game asks for. Each vector is checked for size and flattened before
 * it is stored, and a change of the enabled or kinematic state clears velocity and pending
 * acceleration through Reset.
 */
#include "engine/physics/rigidbody.h"

#include <stdexcept>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/physics/body.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"

namespace engine {

Rigidbody::Rigidbody(Fields fields) : _fields(fields) {
  if (fields.mass <= 0) throw std::invalid_argument("A rigid body needs a mass above zero.");
}

void Rigidbody::SetKinematic(bool isKinematic) {
  // Setting the value it already has does nothing, so the velocity survives repeated calls.
  if (std::exchange(_fields.isKinematic, isKinematic) != isKinematic) Reset();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!IsKinematic()) _velocity = IsWithinWorld(velocity) ? Level(velocity) : Vec3();
}

void Rigidbody::AddAcceleration(Vec3 acceleration) {
  // Calls between two steps add up, but one made while the body is not simulated is dropped, not
  // saved.
  const bool isSimulated = !IsKinematic() && _capsule && _capsule->IsActiveAndEnabled();
  if (isSimulated && IsWithinWorld(acceleration)) _acceleration += Level(acceleration);
}

void Rigidbody::SetSteadyAcceleration(Vec3 acceleration) {
  _steadyAcceleration = IsWithinWorld(acceleration) ? Level(acceleration) : Vec3();
}

// Colliders that wake later find the body themselves.
void Rigidbody::Awake() {
  Object().ForEachInChildren<Collider>(Inactive::Include,
                                       [](Collider& collider) { Body::Of(collider).FindRigidbody(); });
}

void Rigidbody::Reset() {
  // The steady acceleration stays, and applies again once the body is simulated.
  _velocity = {};
  _acceleration = {};
  if (_capsule) ClassState<CollisionWorld>().MarkStale(Body::Of(*_capsule));
}

}  // namespace engine
