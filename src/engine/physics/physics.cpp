#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

/// The order in which overlaps are listed, and equally near hits preferred.
bool Precedes(const Body& a, const Body& b) {
  return a.HasRigidbody() != b.HasRigidbody() ? b.HasRigidbody() : a.Serial() > b.Serial();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  return SphereCast(ray, 0, maxDistance, mask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
  const Body* nearest = nullptr;
  float reach = std::min(maxDistance, kWorldReach);
  const Vec3 end = ray.At(reach);
  const Bounds path{glm::min(ray.origin, end) - radius, glm::max(ray.origin, end) + radius};
  ClassState<CollisionWorld>().ForEachNear(path, mask, [&](const Body& body) {
    const std::optional<float> distance = body.GetVolume().Cast(ray, radius, reach);
    if (!distance || (nearest != nullptr && *distance == reach && Precedes(*nearest, body))) return;
    nearest = &body;
    reach = *distance;
  });
  if (nearest == nullptr) return {};
  return RaycastHit{nearest->GetCollider(), nearest->GetVolume().ClosestPoint(ray.At(reach)), reach};
}

size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
  size_t count = 0;
  ClassState<CollisionWorld>().ForEachNear({center - radius, center + radius}, mask, [&](const Body& body) {
    if (!body.GetVolume().TouchesSphere(center, radius)) return;
    // Sorts it in; when the list is full, the last falls off.
    Ref<Collider> homeless = body.GetCollider();
    for (Ref<Collider>& slot : found.first(count)) {
      if (Precedes(Body::Of(*homeless), Body::Of(*slot))) std::swap(homeless, slot);
    }
    if (count < found.size()) found[count++] = homeless;
  });
  return count;
}

void Physics::IgnoreLayerCollision(int layer, LayerMask others) {
  ClassState<CollisionWorld>().IgnoreLayers(layer, others);
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
  Body::Of(a).Ignore(Body::Of(b));
  Body::Of(b).Ignore(Body::Of(a));
}

}  // namespace engine
