#include "engine/physics/physics.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

/// What decides the order in which overlaps are listed, and which of equally near hits is preferred.
struct Rank {
  bool hasRigidbody;
  uint32_t serial;
};

Rank RankOf(const Body& body) { return {body.HasRigidbody(), body.Serial()}; }

bool Precedes(Rank a, Rank b) { return a.hasRigidbody != b.hasRigidbody ? b.hasRigidbody : a.serial > b.serial; }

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
    if (!distance || (nearest != nullptr && *distance == reach && Precedes(RankOf(*nearest), RankOf(body)))) return;
    nearest = &body;
    reach = *distance;
  });
  if (nearest == nullptr) return {};
  return RaycastHit{nearest->ColliderRef(), nearest->GetVolume().ClosestPoint(ray.At(reach)), reach};
}

size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
  struct Hit {
    const Body* body;
    Rank rank;
  };
  // Main thread only, as the physics is, and kept for its room. A body's rank is read once.
  static std::vector<Hit> hits;
  hits.clear();
  ClassState<CollisionWorld>().ForEachNear({center - radius, center + radius}, mask, [&](const Body& body) {
    if (!body.GetVolume().TouchesSphere(center, radius)) return;
    // Sorts it in; when the list is full, the last falls off.
    Hit homeless{&body, RankOf(body)};
    for (Hit& slot : hits) {
      if (Precedes(homeless.rank, slot.rank)) std::swap(homeless, slot);
    }
    if (hits.size() < found.size()) hits.push_back(homeless);
  });
  for (size_t index = 0; index < hits.size(); ++index) found[index] = hits[index].body->ColliderRef();
  return hits.size();
}

void Physics::IgnoreLayerCollision(int layer, LayerMask others) {
  ClassState<CollisionWorld>().IgnoreLayers(layer, others);
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
  Body::Of(a).Ignore(Body::Of(b));
  Body::Of(b).Ignore(Body::Of(a));
}

}  // namespace engine
