#include "engine/physics/body.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// Three times the earth's, which looks right on toy figures.
constexpr float kGravity = 30;
/// Metres a second at which overlapping bodies ease apart, at most.
constexpr float kSeparationSpeed = 3;
/// Metres a second at which a body leaves a fixed collider; a wall that moves faster can pass it.
constexpr float kEjectionSpeed = 12;
/// Positions that are closer differ only by rounding, as after a change of parent.
constexpr float kSamePlace = 1e-3f;

Vec3 ClampLength(Vec3 vector, float longest) {
  const float length = glm::length(vector);
  return length > longest ? vector * (longest / length) : vector;
}

bool IsSamePlace(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kSamePlace * kSamePlace; }

/// Equal for one address, and seldom for two; 0 for none alone.
int KeyOf(const void* address) {
  const auto bits = reinterpret_cast<uintptr_t>(address);
  return bits == 0 ? 0 : static_cast<int>(static_cast<uint32_t>(bits >> 4) | 1U);
}

}  // namespace

Body::Body(Collider& collider) : _collider(collider), _colliderRef(collider) {
  _bullet.setUserPointer(this);
  _bullet.setUserIndex(0);
  PublishKin();
  _bullet.setLinearFactor({1, 0, 1});
  _bullet.setAngularFactor(0);
  _bullet.setFriction(0);
  _bullet.setFlags(0);  // No gyroscopic forces.
}

void Body::FindRigidbody() {
  _rigidbody = _collider.Object().GetInParent<Rigidbody>();
  _rigidbodyAddress = _rigidbody.Get();
  PublishKin();
  if (_rigidbody) _rigidbody->_capsule = _rigidbody->Object().Get<CapsuleCollider>();
}

void Body::Ignore(const Body& other) {
  const Ref<Collider> collider = other._collider;
  std::erase_if(_ignored, [&](const Ref<Collider>& ignored) { return !ignored || ignored == collider; });
  _ignored.push_back(collider);
  SetFlag(kIgnores, true);
}

bool Body::MayTouch(const Body& other) const {
  if (_object == other._object) return false;
  // The addresses first: a body's rigid body may have died, and another been made in its place.
  if (_rigidbodyAddress != nullptr && _rigidbodyAddress == other._rigidbodyAddress && _rigidbody && other._rigidbody) {
    return false;
  }
  return other._ignored.empty() || std::ranges::find(_ignored, &other._collider, &Ref<Collider>::Get) == _ignored.end();
}

void Body::BeginStep() {
  Rigidbody& rigidbody = *_rigidbodyAddress;
  const Vec3 acceleration = std::exchange(rigidbody._acceleration, {}) + rigidbody._steadyAcceleration;
  const Vec3 velocity = rigidbody._velocity + acceleration * kStep;
  const float kept = Clamp01(1 - rigidbody._fields.drag * kStep);
  _bullet.setLinearVelocity(ToBullet(ClampLength(velocity * kept, Rigidbody::kTopSpeed)));
  _previous = _position;
}

void Body::StepAsideFrom(const Body& other) {
  constexpr double kGoldenAngle = 2.399963229728653;
  const btVector3& center = _bullet.getWorldTransform().getOrigin();
  if (!IsSamePlace(Level(FromBullet(center)), Level(FromBullet(other._bullet.getWorldTransform().getOrigin())))) return;
  const double angle = _serial * kGoldenAngle;
  _position += Vec3(std::cos(angle), 0, std::sin(angle)) * (4 * kSamePlace);
  MoveVolumeToPosition();
}

void Body::Advance() {
  // The solver mends overlaps by moving Bullet's transform, which keeps them out of the velocity.
  const Vec3 separation = Level(FromBullet(_bullet.getWorldTransform().getOrigin()) - _volume.center);
  const Vec3 velocity = ClampLength(Level(FromBullet(_bullet.getLinearVelocity())), Rigidbody::kTopSpeed);
  _rigidbodyAddress->_velocity = velocity;
  _position += ClampLength(separation, kSeparationSpeed * kStep) + velocity * kStep;

  _fallSpeed = _position.y > 0 ? _fallSpeed + kGravity * kStep : 0.0f;
  _position.y = std::max(_position.y - _fallSpeed * kStep, 0.0f);
}

void Body::StayOutOf(Vec3 normal, float gap) {
  // Beyond the resting depth, or the solver would overlook the wall when it mends overlaps.
  constexpr float kDeepest = 1.5f * kRestingDepth;
  const float leastGap = std::min(gap + kEjectionSpeed * kStep, -kDeepest);
  const float excess = leastGap - (gap + glm::dot(_position - _previous, normal));
  if (excess <= 0) return;
  _position += normal * excess;
  // Only the speed that the excess stands for is lost: a body keeps up with a wall that it follows.
  Vec3& velocity = _rigidbodyAddress->_velocity;
  velocity += normal * std::clamp(-glm::dot(velocity, normal), 0.0f, excess / kStep);
}

void Body::EndStep() { MoveVolumeToPosition(); }

void Body::Show(float fraction) {
  const Vec3 position = Lerp(_previous, _position, fraction);
  if (std::exchange(_shown, position) == position) return;
  // This move is no news to the world.
  _object->SetPosition(position, _collider);
  _object->World();  // An object reports its next move only once this one has been read.
}

Volume Body::ReadVolume(bool isSimulated) {
  const Transform& world = _collider.Object().World();
  Volume volume = _collider.Shape(glm::abs(world.scale));
  if (!isSimulated || !IsWithinWorld(world.position)) {
    volume.center = world.TransformPoint(_collider.Center());
    volume.rotation = world.rotation;
    return volume;
  }
  if (!IsSimulated() || !IsSamePlace(world.position, _shown)) {
    _previous = _position = _shown = world.position;
    _fallSpeed = 0;
  }
  _offset = world.scale * _collider.Center();
  volume.center = Level(_position) + _offset;
  return volume;
}

bool Body::WantsSimulation() const {
  return _rigidbody && _rigidbody->_capsule.Get() == &_collider && _rigidbody->IsActiveAndEnabled() &&
         !_rigidbody->IsKinematic();
}

void Body::SetSimulated(bool isSimulated) {
  SetFlag(kSimulated, isSimulated);
  _bullet.setMassProps(isSimulated ? _rigidbody->_fields.mass : 0.0f, {0, 0, 0});
  _bullet.setLinearVelocity({0, 0, 0});
  if (!isSimulated) _rigidbody->_acceleration = {};
}

void Body::SetVolume(const Volume& volume) {
  if (volume.halfExtents != _volume.halfExtents || volume.radius != _volume.radius) Reshape(volume);
  _volume = volume;
  const Quat turn = volume.rotation;
  _bullet.setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(volume.center)));
}

void Body::Reshape(const Volume& volume) {
  switch (volume.kind) {
    case Volume::Kind::Box:
      _bullet.setCollisionShape(&_shape.emplace<btBoxShape>(ToBullet(volume.halfExtents)));
      break;
    case Volume::Kind::Sphere:
      _bullet.setCollisionShape(&_shape.emplace<btSphereShape>(volume.radius));
      break;
    case Volume::Kind::Capsule:
      _bullet.setCollisionShape(&_shape.emplace<btCapsuleShape>(volume.radius, 2 * volume.halfExtents.y));
      break;
  }
}

void Body::SetFlag(int flag, bool isSet) {
  _bullet.setUserIndex(isSet ? _bullet.getUserIndex() | flag : _bullet.getUserIndex() & ~flag);
}

void Body::PublishKin() {
  _bullet.setUserIndex2(KeyOf(_object));
  _bullet.setUserIndex3(KeyOf(_rigidbodyAddress));
}

void Body::MoveVolumeToPosition() {
  _volume.center = Level(_position) + _offset;
  _bullet.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(_volume.center)));
}

}  // namespace engine
