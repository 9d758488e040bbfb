#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/body.h"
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
  /// Forgets some of the pairs that have drifted apart. Once a step is enough.
  void PrunePairs() { _broadphase.calculateOverlappingPairs(&_dispatcher); }

  /// Calls `visit(Body&, Body&, btBroadphasePair&)` for each two bodies whose bounds overlap on layers that meet.
  template <class Visit>
  void ForEachNearPair(const Visit& visit) {
    btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index) {
      const btBroadphaseProxy& a = *pairs[index].m_pProxy0;
      const btBroadphaseProxy& b = *pairs[index].m_pProxy1;
      if (!TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax)) continue;
      visit(Body::Of(a), Body::Of(b), pairs[index]);
    }
  }

  /// Refreshes, then calls `visit(const Body&)` for at least the bodies of the mask that reach into the bounds.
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
    _broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
  }

  /// Whether the two shapes overlap at this moment.
  bool Touch(Body& a, Body& b);
  /// Brings the pair's lasting contact points up to date and appends their manifold.
  void FindContacts(btBroadphasePair& pair, btManifoldArray& manifolds);

 private:
  void Refresh(Body& body);
  void Insert(Body& body);
  /// Takes the body out of Bullet until a refresh finds it sound.
  void Withdraw(Body& body);
  void SetSimulated(Body& body, bool isSimulated);

  /// Its pools hold the contacts of about a thousand bodies in one crowd; more come from the heap.
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};

  /// For each layer, those that it does not meet.
  std::array<LayerMask, kLayerCount> _ignoredLayers{};
  std::vector<Ref<Collider>> _stale;
  std::vector<Body*> _simulated;
  uint32_t _lastSerial = 0;
};

}  // namespace engine
