#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/prefetch.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/volume.h"

namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// A collider as the physics sees it. Only the sources of this folder include it.
class Body {
 public:
  explicit Body(Collider& collider);

  static Body& Of(const Collider& collider) { return *collider._body; }
  static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }
  static Body& Of(const btBroadphaseProxy& proxy) { return Of(*static_cast<btCollisionObject*>(proxy.m_clientObject)); }

  Collider& GetCollider() const { return _collider; }
  /// The same, as a handle: made once, so that a query or a touch need not read the collider to make one.
  const Ref<Collider>& ColliderRef() const { return _colliderRef; }
  btRigidBody& Bullet() { return _bullet; }
  const Volume& GetVolume() const { return _volume; }

  /// Rises with every collider that is enabled; 0 while this one is not.
  uint32_t Serial() const { return _serial; }
  bool IsSimulated() const { return (_bullet.getUserIndex() & kSimulated) != 0; }
  bool IsTrigger() const { return (_bullet.getUserIndex() & kTrigger) != 0; }
  /// Whether the bodies may belong to one thing or ignore each other, from what the walk over the pairs reads anyway.
  /// If not, `MayTouch` is true.
  static bool MayBeKin(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getUserIndex2() == b.getUserIndex2() ||
           (a.getUserIndex3() != 0 && a.getUserIndex3() == b.getUserIndex3()) ||
           ((a.getUserIndex() | b.getUserIndex()) & kIgnores) != 0;
  }
  bool HasRigidbody() const { return static_cast<bool>(_rigidbody); }

  /// Joins the nearest `Rigidbody` at or above the collider's object.
  void FindRigidbody();
  void Ignore(const Body& other);
  /// False for an ignored pair, and for two parts of one thing.
  bool MayTouch(const Body& other) const;

  // One step of a simulated body, in this order

  /// Applies acceleration and drag, and hands the velocity to the solver.
  void BeginStep();
  /// Moves a hair, in a direction of its own, if it stands exactly where the other does: a contact needs a direction.
  /// Reads where the bodies stand in Bullet, which holds their volumes' centres until the solver moves them.
  void StepAsideFrom(const Body& other);
  /// Moves by what the solver has decided.
  void Advance();
  /// Takes back as much of the step as leads into a surface that was `gap` away before it.
  void StayOutOf(Vec3 normal, float gap);
  void EndStep();

  /// Puts the object that far from the start of the last step to its end.
  void Show(float fraction);

  /// Sends for what a step or a show reads of the body, or of its object, that it will soon reach.
  void Prefetch() const { engine::Prefetch(this, 3); }
  void PrefetchObject() const { engine::Prefetch(_object, 2); }
  /// Sends for what the walk over the pairs and Bullet's narrow phase read first of the proxy's object: its
  /// transform, and its shape, flags and user fields, which Bullet keeps three lines further on.
  static void PrefetchBullet(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const char*>(proxy.m_clientObject);
    engine::Prefetch(object, 2);
    engine::Prefetch(object + 3 * kCacheLine, 2);
  }

  /// How deep bodies at rest overlap, so that their contact lasts.
  static constexpr float kRestingDepth = 0.01f;

 private:
  friend class CollisionWorld;

  /// Where the collider's object and fields put it now. Notices if a simulated object was moved.
  Volume ReadVolume(bool isSimulated);
  bool WantsSimulation() const;
  void SetSimulated(bool isSimulated);
  void SetVolume(const Volume& volume);
  void Reshape(const Volume& volume);
  void MoveVolumeToPosition();
  void SetFlag(int flag, bool isSet);
  /// Keeps the keys of the object and of the rigid body in Bullet, where `MayBeKin` compares them.
  void PublishKin();

  // The flags, in the rigid body's user index beside its user pointer.
  static constexpr int kSimulated = 1 << 0;
  static constexpr int kTrigger = 1 << 1;
  static constexpr int kIgnores = 1 << 2;

  Collider& _collider;
  Ref<Collider> _colliderRef;
  Ref<Rigidbody> _rigidbody;
  std::vector<Ref<Collider>> _ignored;
  /// Set while the body is in the world, to spare the walk over the near pairs the pointers to the collider, its
  /// object and the rigid body.
  SceneObject* _object = nullptr;
  /// A simulated body's rigid body lives through each step, which begins with a refresh and runs no game code, so
  /// the step reaches it without asking its lifetime.
  Rigidbody* _rigidbodyAddress = nullptr;
  uint32_t _serial = 0;
  bool _isStale = false;
  /// While it is in Bullet: the layer that it went in on, and its place in the world's list of that layer.
  uint32_t _layer = 0;
  int _layerPlace = -1;
  Volume _volume;

  /// The object's simulated position, before and after the last step.
  Vec3 _previous;
  Vec3 _position;
  /// Where physics last saw or put the object.
  Vec3 _shown;
  /// From the ground below the object to the volume's centre.
  Vec3 _offset;
  float _fallSpeed = 0;

  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> _shape;
  btRigidBody _bullet{0, nullptr, nullptr};
};

}  // namespace engine
