#include "engine/physics/dynamics.h"

#include <span>

#include "engine/time/time.h"

namespace engine {
namespace {

/// If one of the manifold's two bodies is fixed, keeps the other out of it.
void EnforceFixedContacts(const btPersistentManifold& manifold) {
  constexpr float kSteepestFloor = 0.7f;
  Body& a = Body::Of(*manifold.getBody0());
  Body& b = Body::Of(*manifold.getBody1());
  if (a.IsSimulated() && b.IsSimulated()) return;

  Body& simulated = a.IsSimulated() ? a : b;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    const Vec3 normal = FromBullet(a.IsSimulated() ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    if (std::abs(normal.y) < kSteepestFloor) simulated.StayOutOf(Normalized(Level(normal)), point.getDistance());
  }
}

template <class Array>
void MakeRoom(Array& array, int count) {
  if (array.capacity() < count) array.reserve(2 * count);
}

}  // namespace

void ContactSolver::MakeRoom(int bodies, int contacts, const btContactSolverInfo& settings) {
  // With one more for the fixed bodies, which share one.
  engine::MakeRoom(m_tmpSolverBodyPool, bodies + 1);
  engine::MakeRoom(m_tmpSolverContactConstraintPool, contacts);
  // Bullet sizes the order for friction in two directions, if it is asked for, whether or not there are rows.
  engine::MakeRoom(m_orderTmpConstraintPool,
                   (settings.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS) != 0 ? 2 * contacts : contacts);
}

// As Bullet converts them, but without the friction rows and the friction directions that only they need.
void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) {
  for (btPersistentManifold* manifold : std::span(manifolds, count)) {
    btCollisionObject& a = *const_cast<btCollisionObject*>(manifold->getBody0());
    btCollisionObject& b = *const_cast<btCollisionObject*>(manifold->getBody1());
    const int solverA = getOrInitSolverBody(a, settings.m_timeStep);
    const int solverB = getOrInitSolverBody(b, settings.m_timeStep);
    if (m_tmpSolverBodyPool[solverA].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[solverB].m_invMass.fuzzyZero()) {
      continue;
    }
    for (int index = 0; index < manifold->getNumContacts(); ++index) {
      btManifoldPoint& point = manifold->getContactPoint(index);
      if (point.getDistance() > manifold->getContactProcessingThreshold()) continue;
      btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
      row.m_solverBodyIdA = solverA;
      row.m_solverBodyIdB = solverB;
      row.m_originalContactPoint = &point;
      row.m_frictionIndex = -1;
      btScalar relaxation = 0;
      setupContactConstraint(row, solverA, solverB, point, settings, relaxation,
                             point.getPositionWorldOnA() - a.getWorldTransform().getOrigin(),
                             point.getPositionWorldOnB() - b.getWorldTransform().getOrigin());
    }
  }
}

// Bullet's own would also copy each contact's friction impulses from rows that are not there.
btScalar ContactSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                      const btContactSolverInfo& settings) {
  if ((settings.m_solverMode & SOLVER_USE_WARMSTARTING) != 0) {
    for (int index = 0; index < m_tmpSolverContactConstraintPool.size(); ++index) {
      const btSolverConstraint& row = m_tmpSolverContactConstraintPool[index];
      static_cast<btManifoldPoint*>(row.m_originalContactPoint)->m_appliedImpulse = row.m_appliedImpulse;
    }
  }
  m_tmpSolverContactConstraintPool.resizeNoInitialize(0);
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
}

btContactSolverInfo SolverSettings() {
  btContactSolverInfo settings;
  settings.m_timeStep = Time::kPhysicsStep;
  settings.m_numIterations = 6;
  // A crowd's pressure takes many steps to solve. If any of it is forgotten between them, deep crowds collapse.
  settings.m_warmstartingFactor = 1;
  settings.m_linearSlop = Body::kRestingDepth;
  // Every overlap, however shallow, is mended by position: this share of it in each step.
  settings.m_splitImpulsePenetrationThreshold = 0;
  settings.m_erp2 = 0.2f;
  return settings;
}

Dynamics::Dynamics() : _settings(SolverSettings()) {}

void Dynamics::Step(CollisionWorld& world) {
  if (world.Simulated().empty()) {
    world.FindNearPairs([](Body&, Body&, btBroadphasePair&) {});
    return;
  }
  _islands.Reset(static_cast<int>(world.Simulated().size()));
  for (int index = 0; Body * body : world.Simulated()) {
    body->BeginStep();
    body->Bullet().setIslandTag(index++);
  }
  FindContacts(world);
  Solve(world);
  for (Body* body : world.Simulated()) body->Advance();
  for (const btPersistentManifold* manifold : _fixedManifolds) EnforceFixedContacts(*manifold);
  for (Body* body : world.Simulated()) {
    body->EndStep();
    world.UpdateBounds(*body);
  }
}

void Dynamics::FindContacts(CollisionWorld& world) {
  _manifolds.resizeNoInitialize(0);
  _fixedManifolds.clear();
  _manifoldBodies.clear();
  _contacts = 0;
  world.FindNearPairs([&](Body& a, Body& b, btBroadphasePair& pair) {
    Body& simulated = a.IsSimulated() ? a : b;
    simulated.StepAsideFrom(&simulated == &a ? b : a);
    const int found = _manifolds.size();
    world.FindContacts(pair, _manifolds);
    // While the manifolds are at hand, those without contacts go: they give the solver nothing to do. Of the rest:
    // the solver's room, the islands, and the contacts that a fixed collider decides.
    const bool isFixed = !a.IsSimulated() || !b.IsSimulated();
    int kept = found;
    for (int index = found; index < _manifolds.size(); ++index) {
      btPersistentManifold* manifold = _manifolds[index];
      if (manifold->getNumContacts() == 0) continue;
      _manifolds[kept++] = manifold;
      _contacts += manifold->getNumContacts();
      _manifoldBodies.push_back(simulated.Bullet().getIslandTag());
      if (isFixed) {
        _fixedManifolds.push_back(manifold);
      } else {
        _islands.Join(a.Bullet().getIslandTag(), b.Bullet().getIslandTag());
      }
    }
    _manifolds.resizeNoInitialize(kept);
  });
}

void Dynamics::Solve(CollisionWorld& world) {
  if (_manifolds.size() == 0) return;
  const std::span<Body* const> bodies = world.Simulated();
  _solver.MakeRoom(static_cast<int>(bodies.size()), _contacts, _settings);
  _islands.LineUp(_manifoldBodies, _settings.m_minimumSolverBatchSize);
  _objects.clear();
  for (const int body : _islands.Bodies()) _objects.push_back(&bodies[body]->Bullet());
  _islandManifolds.clear();
  for (const int manifold : _islands.Manifolds()) _islandManifolds.push_back(_manifolds[manifold]);
  for (const Islands::Batch& batch : _islands.Batches()) {
    _solver.solveGroup(&_objects[batch.firstBody], batch.bodies, &_islandManifolds[batch.firstManifold],
                       batch.manifolds, nullptr, 0, _settings, nullptr, nullptr);
  }
}

}  // namespace engine
