#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Where a cast first met a collider.
struct RaycastHit {
  Ref<Collider> collider;
  /// On the collider's surface.
  Vec3 point;
  /// How far along the ray the cast came.
  float distance = 0;
};

/// Questions about the colliders in the world, and the rules on which of them meet. Queries find triggers too, pay no
/// heed to those rules and never allocate.
class Physics {
 public:
  /// The nearest hit. A cast does not see a collider that it starts in.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask);

  /// Fills the front of `found` with the colliders that touch the sphere, as many as fit, and returns their number.
  /// Those that belong to no `Rigidbody` come first, so that a crowd never hides a wall; within each of the two
  /// groups, the one enabled last comes first.
  static size_t OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask);

  /// From now on the layer neither collides with those layers nor reports touching them. At first all layers meet.
  static void IgnoreLayerCollision(int layer, LayerMask others);
  /// The same for two colliders, for as long as both exist.
  static void IgnoreCollision(Collider& a, Collider& b);
};

}  // namespace engine
