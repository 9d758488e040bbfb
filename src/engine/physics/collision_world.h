#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet_memory.h"
#include "engine/scene/layers.h"

namespace engine {

/// Knows where every enabled collider is, and which are near each other. Changes are only noted when they happen;
/// `Refresh` takes them in. No game code runs inside any of its calls.
class CollisionWorld {
 public:
  void Add(Body& body);
  void Remove(Body& body);
  void MarkStale(Body& body);
  void Refresh();

  void IgnoreLayers(int layer, LayerMask others);

  /// In the order in which their simulation began.
  std::span<Body* const> Simulated() const { return _simulated; }
  /// Takes in the new volume of a body.
  void UpdateBounds(Body& body);
  /// Brings the broadphase's pairs up to date and walks them once, before the bodies move: calls
  /// `visitSolid(Body&, Body&, btBroadphasePair&)` for each pair that the solver must see, whose bounds overlap on
  /// layers that meet and of which at least one is simulated, and keeps those with a trigger for `TriggerPairs`.
  template <class VisitSolid>
  void FindNearPairs(const VisitSolid& visitSolid) {
    _broadphase.calculateOverlappingPairs(&_dispatcher);
    _triggerPairs.clear();
    btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    const int count = pairs.size();
    for (int index = 0; index < count; ++index) {
      // The pairs lie in Bullet's order and their bodies all over the heap: the walk sends for the proxies of the
      // pair four ahead, and for the bodies and the contact finder of the pair two ahead, whose proxies have come in.
      if (index + 4 < count) {
        Prefetch(pairs[index + 4].m_pProxy0);
        Prefetch(pairs[index + 4].m_pProxy1);
      }
      if (index + 2 < count) {
        const btBroadphasePair& ahead = pairs[index + 2];
        Body::PrefetchBullet(*ahead.m_pProxy0);
        Body::PrefetchBullet(*ahead.m_pProxy1);
        Prefetch(ahead.m_algorithm);
      }
      btBroadphasePair& pair = pairs[index];
      const btBroadphaseProxy& proxyA = *pair.m_pProxy0;
      const btBroadphaseProxy& proxyB = *pair.m_pProxy1;
      if (!TestAabbAgainstAabb2(proxyA.m_aabbMin, proxyA.m_aabbMax, proxyB.m_aabbMin, proxyB.m_aabbMax)) continue;
      // The flags and keys lie beside the user pointer, so that only bodies that may be kin are read.
      const auto& objectA = *static_cast<const btCollisionObject*>(proxyA.m_clientObject);
      const auto& objectB = *static_cast<const btCollisionObject*>(proxyB.m_clientObject);
      Body& a = Body::Of(objectA);
      Body& b = Body::Of(objectB);
      const bool isTrigger = a.IsTrigger() || b.IsTrigger();
      if (!isTrigger && !a.IsSimulated() && !b.IsSimulated()) continue;
      if (Body::MayBeKin(objectA, objectB) && !a.MayTouch(b)) continue;
      if (isTrigger) {
        _triggerPairs.emplace_back(&a, &b);
      } else {
        visitSolid(a, b, pair);
      }
    }
  }
  /// The pairs with a trigger that the last `FindNearPairs` found, until a body is added or removed.
  std::span<const std::pair<Body*, Body*>> TriggerPairs() const { return _triggerPairs; }

  /// Refreshes, then calls `visit(const Body&)` once for at least each body of the mask that reaches into the bounds,
  /// in no order that may matter.
  template <class Visit>
  void ForEachNear(const Bounds& bounds, LayerMask mask, const Visit& visit) {
    struct Callback final : btBroadphaseAabbCallback {
      Callback(LayerMask wanted, const Visit& call) : mask(wanted), visit(call) {}
      bool process(const btBroadphaseProxy* proxy) override {
        if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask.bits) != 0) visit(Body::Of(*proxy));
        return true;
      }
      LayerMask mask;
      const Visit& visit;
    } callback(mask, visit);
    Refresh();
    if (!IsFew(mask)) {
      _broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
      return;
    }
    // Bullet's tree, whose branches overlap all over a crowd, would be searched for a few bodies.
    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (!mask.Contains(layer)) continue;
      for (const LayerBody& listed : _layerBodies[layer]) {
        if (TestAabbAgainstAabb2(listed.min, listed.max, min, max)) visit(*listed.body);
      }
    }
  }

  /// Whether the two shapes overlap at this moment.
  bool Touch(Body& a, Body& b);
  /// Brings the pair's lasting contact points up to date and appends their manifold.
  void FindContacts(btBroadphasePair& pair, btManifoldArray& manifolds);

 private:
  /// A body in Bullet, with the bounds that Bullet has of it.
  struct LayerBody {
    btVector3 min;
    btVector3 max;
    Body* body = nullptr;
  };

  /// Whether the layers of the mask hold so few bodies that a look at each is quicker than a search of the tree.
  bool IsFew(LayerMask mask) const;
  void Refresh(Body& body);
  void Insert(Body& body);
  /// Takes the body out of Bullet until a refresh finds it sound.
  void Withdraw(Body& body);
  void SetSimulated(Body& body, bool isSimulated);

  RecycledBulletMemory _memory;
  /// Its pools hold the contacts of about a thousand bodies in one crowd; more come from the heap.
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};

  /// For each layer, those that it does not meet.
  std::array<LayerMask, kLayerCount> _ignoredLayers{};
  std::vector<Ref<Collider>> _stale;
  std::vector<Body*> _simulated;
  std::vector<std::pair<Body*, Body*>> _triggerPairs;
  uint32_t _lastSerial = 0;
  /// The bodies in Bullet, by the layer that each went in on.
  std::array<std::vector<LayerBody>, kLayerCount> _layerBodies;
};

}  // namespace engine
