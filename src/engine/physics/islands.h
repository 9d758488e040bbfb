#pragma once

#include <span>
#include <vector>

namespace engine {

/// Sorts the simulated bodies of a step into islands: bodies that contacts join, directly or through others. Bullet's
/// solver takes a batch of whole islands at a time, as Bullet's own world has it do. The solver's lists for a whole
/// crowd outgrow a core's cache while an island's fit, and as no contact reaches from one island into another, the
/// outcome is the same.
class Islands {
 public:
  /// Where a batch lies among the bodies and the manifolds as they are lined up.
  struct Batch {
    int firstBody = 0;
    int bodies = 0;
    int firstManifold = 0;
    int manifolds = 0;
  };

  /// Makes each of that many bodies an island of its own.
  void Reset(int bodies);
  void Join(int a, int b);
  /// Lines up the bodies and the manifolds, given a body of each manifold, island by island in the order of their
  /// first bodies, keeping their order within each. Islands are put together into batches until one holds more than
  /// `leastBatch` bodies and manifolds. A batch without manifolds is left out: the solver would have nothing to do.
  void LineUp(std::span<const int> manifoldBodies, int leastBatch);

  /// What `LineUp` found: bodies and manifolds by their places before.
  std::span<const int> Bodies() const { return _bodies; }
  std::span<const int> Manifolds() const { return _manifolds; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  int RootOf(int body);

  /// For each body, another of its island; for the island's first body, itself.
  std::vector<int> _joined;
  /// For each body, its island's place in the order of islands.
  std::vector<int> _islandOf;
  /// Where each island starts among the lined up bodies, and among the manifolds.
  std::vector<int> _bodyStarts;
  std::vector<int> _manifoldStarts;
  std::vector<int> _bodies;
  std::vector<int> _manifolds;
  std::vector<Batch> _batches;
};

}  // namespace engine
