#pragma once

#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/collision_world.h"
#include "engine/physics/islands.h"

namespace engine {

/// How Bullet's solver is run for the game: what a benchmark of Bullet alone must run too.
btContactSolverInfo SolverSettings();

/// Bullet's solver as the game runs it, which a benchmark of Bullet alone must run too. Bodies slide on one another
/// without friction, so it sets up no friction rows: Bullet's own would set up one for every contact and solve it in
/// every iteration, only to find that friction allows no impulse along it.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
 public:
  /// Its working lists grow to twice what a step needs whenever they must grow. Bullet's own grow to just what the
  /// step needs, so that a crowd that swells slowly would ask for memory at each new peak.
  void MakeRoom(int bodies, int contacts, const btContactSolverInfo& settings);

 private:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& settings) override;
};

/// Moves the simulated bodies. Bullet's solver shares out the pushes within a crowd; fixed colliders have the last
/// word, since no solver with a frame's budget holds a wall against hundreds of bodies.
class Dynamics {
 public:
  Dynamics();

  void Step(CollisionWorld& world);

 private:
  void FindContacts(CollisionWorld& world);
  void Solve(CollisionWorld& world);

  ContactSolver _solver;
  btContactSolverInfo _settings;

  // Kept from step to step for their memory alone.
  btManifoldArray _manifolds;
  /// Those of them with a fixed collider, in the same order.
  std::vector<const btPersistentManifold*> _fixedManifolds;
  /// For each of the manifolds, a simulated body of it.
  std::vector<int> _manifoldBodies;
  /// The contact points of the manifolds.
  int _contacts = 0;
  Islands _islands;
  /// The bodies and the manifolds, island by island.
  std::vector<btCollisionObject*> _objects;
  std::vector<btPersistentManifold*> _islandManifolds;
};

}  // namespace engine
