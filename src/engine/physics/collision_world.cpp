/*
 * Keeps Bullet's collision world and a per-layer list of bodies in step with the enabled
 * colliders. Changes put a body in a queue; a refresh then reads its volume and inserts, moves or
 * withdraws it. A body has a broadphase handle exactly while it has a place in its layer's list,
 * so `Insert` and `Withdraw` change both together.
 */
#include "engine/physics/collision_world.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Lets a contact be found just before it closes.
constexpr float kBoundsMargin = 0.02f;
/// The most bodies that a query looks at one by one, rather than search Bullet's tree.
constexpr size_t kFewBodies = 48;

// The remainder is taken first, so the shift stays below `kLayerCount`.
LayerMask MaskOf(int layer) { return {1U << static_cast<uint32_t>(layer) % kLayerCount}; }

struct OverlapFinder final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*a*/, int /*partA*/, int /*indexA*/,
                           const btCollisionObjectWrapper* /*b*/, int /*partB*/, int /*indexB*/) override {
    // Distance 0 counts as touching; a positive one is a gap.
    found = found || point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

}  // namespace

void CollisionWorld::Add(Body& body) {
  // The serial comes first, because `MarkStale` passes over a body whose serial is 0.
  body._serial = ++_lastSerial;
  body._object = &body.GetCollider().Object();
  body.PublishKin();
  body.SetFlag(Body::kTrigger, body.GetCollider().IsTrigger());
  MarkStale(body);
}

void CollisionWorld::Remove(Body& body) {
  // A queued entry may remain; `Refresh` drops it on seeing serial 0, or uses it if the body has
  // been added again by then.
  body._serial = 0;
  Withdraw(body);
}

void CollisionWorld::MarkStale(Body& body) {
  if (body._serial != 0 && !std::exchange(body._isStale, true)) _stale.emplace_back(body.GetCollider());
}

void CollisionWorld::Refresh() {
  for (const Ref<Collider>& collider : _stale) {
    if (collider) Refresh(Body::Of(*collider));
  }
  _stale.clear();
}

void CollisionWorld::IgnoreLayers(int layer, LayerMask others) {
  for (int other = 0; other < kLayerCount; ++other) {
    // Noted on both sides: ignoring layer 5 for layer 3 sets bit 5 in entry 3 and bit 3 in entry
    // 5.
    if (MaskOf(layer).Contains(other)) _ignoredLayers[other].bits |= others.bits;
    if (others.Contains(other)) _ignoredLayers[other].bits |= MaskOf(layer).bits;
  }
  // Bullet reads the rules when a body is inserted.
  while (_world.getNumCollisionObjects() > 0) {
    Body& body = Body::Of(*_world.getCollisionObjectArray()[0]);
    // Shrinks the array being emptied, which ends the loop. The next refresh inserts the bodies
    // again.
    Withdraw(body);
    MarkStale(body);
  }
}

void CollisionWorld::UpdateBounds(Body& body) {
  const Bounds bounds = body.GetVolume().Enclosure();
  // The body must be inserted, or its place is -1. List and tree get the same widened bounds, so
  // both ways of searching in `ForEachNear` agree.
  LayerBody& listed = _layerBodies[body._layer][body._layerPlace];
  listed.min = ToBullet(bounds.min - kBoundsMargin);
  listed.max = ToBullet(bounds.max + kBoundsMargin);
  _broadphase.setAabb(body.Bullet().getBroadphaseHandle(), listed.min, listed.max, &_dispatcher);
}

bool CollisionWorld::IsFew(LayerMask mask) const {
  size_t count = 0;
  for (int layer = 0; layer < kLayerCount && count <= kFewBodies; ++layer) {
    if (mask.Contains(layer)) count += _layerBodies[layer].size();
  }
  return count <= kFewBodies;
}

bool CollisionWorld::Touch(Body& a, Body& b) {
  if (const std::optional<bool> touches = a.GetVolume().Touches(b.GetVolume())) return *touches;
  // Not the pair's lasting contacts: they linger for some steps after the shapes have parted.
  OverlapFinder finder;
  // Reached only when the volumes alone give no answer.
  _world.contactPairTest(&a.Bullet(), &b.Bullet(), finder);
  return finder.found;
}

void CollisionWorld::FindContacts(btBroadphasePair& pair, btManifoldArray& manifolds) {
  btCollisionDispatcher::defaultNearCallback(pair, _dispatcher, _world.getDispatchInfo());
  // Bullet makes the algorithm on demand and may leave it null; then nothing is appended.
  if (pair.m_algorithm != nullptr) pair.m_algorithm->getAllContactManifolds(manifolds);
}

void CollisionWorld::Refresh(Body& body) {
  body._isStale = false;
  if (body._serial == 0) return;
  // Set ahead of the early return below, since a collider can become a trigger without its volume
  // changing.
  body.SetFlag(Body::kTrigger, body.GetCollider().IsTrigger());
  const bool isSimulated = body.WantsSimulation();
  const Volume volume = body.ReadVolume(isSimulated);
  if (!volume.IsSound()) {
    Withdraw(body);
    return;
  }
  SetSimulated(body, isSimulated);
  const bool isInserted = body.Bullet().getBroadphaseHandle() != nullptr;
  // An equal volume is no reason to stop for a withdrawn body, which still has to go back in.
  if (isInserted && volume == body.GetVolume()) return;
  // Bullet asks the shape for its bounds on insertion, so the volume goes first; `UpdateBounds`
  // then needs the place that `Insert` gives.
  body.SetVolume(volume);
  if (!isInserted) Insert(body);
  UpdateBounds(body);
}

void CollisionWorld::Insert(Body& body) {
  const auto layer = static_cast<uint32_t>(body.GetCollider().Object().Layer()) % kLayerCount;
  _world.addCollisionObject(&body.Bullet(), static_cast<int>(1U << layer),
                            static_cast<int>(~_ignoredLayers[layer].bits));
  std::vector<LayerBody>& listed = _layerBodies[layer];
  body._layer = layer;
  body._layerPlace = static_cast<int>(listed.size());
  listed.push_back({.body = &body});
}

void CollisionWorld::Withdraw(Body& body) {
  SetSimulated(body, false);
  if (body.Bullet().getBroadphaseHandle() == nullptr) return;
  _world.removeCollisionObject(&body.Bullet());
  // The layer noted at insertion, as the object's own may have changed since.
  std::vector<LayerBody>& listed = _layerBodies[body._layer];
  const int place = std::exchange(body._layerPlace, -1);
  if (listed.back().body != &body) {
    // The last entry fills the gap and learns its new place: taking out place 0 of three moves the
    // entry at 2 to 0.
    listed[place] = listed.back();
    listed[place].body->_layerPlace = place;
  }
  listed.pop_back();
}

void CollisionWorld::SetSimulated(Body& body, bool isSimulated) {
  if (body.IsSimulated() == isSimulated) return;
  body.SetSimulated(isSimulated);
  if (isSimulated) {
    _simulated.push_back(&body);
  } else {
    // Keeps the order of the rest, which `Simulated` promises.
    std::erase(_simulated, &body);
  }
}

}  // namespace engine
