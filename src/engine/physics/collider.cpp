#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/physics/body.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/volume.h"

namespace engine {
namespace {

/// Nothing is thinner than twice this, so that a scale of zero still gives a shape.
constexpr float kLeastExtent = 1e-3f;

}  // namespace

Collider::Collider(Vec3 center, bool isTrigger)
    : _center(center), _isTrigger(isTrigger), _body(std::make_unique<Body>(*this)) {}

Collider::~Collider() = default;

// While it is out of the world, a move marks nothing stale.
void Collider::OnAttached() { WatchPose(); }

void Collider::Awake() { _body->FindRigidbody(); }

void Collider::OnEnable() { ClassState<CollisionWorld>().Add(*_body); }

void Collider::OnDisable() { ClassState<CollisionWorld>().Remove(*_body); }

void Collider::MarkStale() { ClassState<CollisionWorld>().MarkStale(*_body); }

Volume BoxCollider::Shape(Vec3 scale) const {
  return {.kind = Volume::Kind::Box, .halfExtents = glm::max(glm::abs(_size) * scale * 0.5f, kLeastExtent)};
}

Volume SphereCollider::Shape(Vec3 scale) const {
  const float radius = _radius * std::max({scale.x, scale.y, scale.z});
  return {.kind = Volume::Kind::Sphere, .radius = std::max(radius, kLeastExtent)};
}

Volume CapsuleCollider::Shape(Vec3 scale) const {
  const float radius = std::max(_radius * std::max(scale.x, scale.z), kLeastExtent);
  const float halfLine = std::max(_height * scale.y * 0.5f - radius, 0.0f);
  return {.kind = Volume::Kind::Capsule, .halfExtents = kUp * halfLine, .radius = radius};
}

}  // namespace engine
