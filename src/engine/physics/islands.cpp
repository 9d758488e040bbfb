#include "engine/physics/islands.h"

#include <numeric>
#include <utility>

namespace engine {

void Islands::Reset(int bodies) {
  _joined.resize(bodies);
  std::iota(_joined.begin(), _joined.end(), 0);
}

void Islands::Join(int a, int b) {
  const int rootA = RootOf(a);
  const int rootB = RootOf(b);
  // The first body of an island is its root, so that the islands keep the order of their first bodies.
  if (rootA < rootB) {
    _joined[rootB] = rootA;
  } else {
    _joined[rootA] = rootB;
  }
}

int Islands::RootOf(int body) {
  while (_joined[body] != body) body = _joined[body] = _joined[_joined[body]];
  return body;
}

void Islands::LineUp(std::span<const int> manifoldBodies, int leastBatch) {
  // Number the islands, and count what each holds. A root comes before the rest of its island.
  const int bodyCount = static_cast<int>(_joined.size());
  _islandOf.resize(bodyCount);
  _bodyStarts.clear();
  for (int body = 0; body < bodyCount; ++body) {
    const int root = RootOf(body);
    if (root == body) _bodyStarts.push_back(0);
    _islandOf[body] = root == body ? static_cast<int>(_bodyStarts.size()) - 1 : _islandOf[root];
    ++_bodyStarts[_islandOf[body]];
  }
  const auto islands = static_cast<int>(_bodyStarts.size());
  _manifoldStarts.assign(islands, 0);
  for (const int body : manifoldBodies) ++_manifoldStarts[_islandOf[body]];
  std::exclusive_scan(_bodyStarts.begin(), _bodyStarts.end(), _bodyStarts.begin(), 0);
  std::exclusive_scan(_manifoldStarts.begin(), _manifoldStarts.end(), _manifoldStarts.begin(), 0);

  // Each start moves on to the next island's as its own island fills.
  _bodies.resize(bodyCount);
  for (int body = 0; body < bodyCount; ++body) _bodies[_bodyStarts[_islandOf[body]]++] = body;
  _manifolds.resize(manifoldBodies.size());
  for (int manifold = 0; std::cmp_less(manifold, manifoldBodies.size()); ++manifold) {
    _manifolds[_manifoldStarts[_islandOf[manifoldBodies[manifold]]]++] = manifold;
  }

  _batches.clear();
  Batch batch;
  for (int island = 0; island < islands; ++island) {
    batch.bodies = _bodyStarts[island] - batch.firstBody;
    batch.manifolds = _manifoldStarts[island] - batch.firstManifold;
    if (batch.bodies + batch.manifolds <= leastBatch && island + 1 < islands) continue;
    if (batch.manifolds > 0) _batches.push_back(batch);
    batch = {.firstBody = _bodyStarts[island], .firstManifold = _manifoldStarts[island]};
  }
}

}  // namespace engine
