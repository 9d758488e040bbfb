#include "engine/physics/dynamics.h"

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

void Dynamics::Solver::MakeRoom(int bodies, int contacts, const btContactSolverInfo& settings) {
  const int frictions = (settings.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS) != 0 ? 2 * contacts : contacts;
  // With one more for the fixed bodies, which share one.
  engine::MakeRoom(m_tmpSolverBodyPool, bodies + 1);
  engine::MakeRoom(m_tmpSolverContactConstraintPool, contacts);
  engine::MakeRoom(m_tmpSolverContactFrictionConstraintPool, frictions);
  engine::MakeRoom(m_orderTmpConstraintPool, frictions);
  engine::MakeRoom(m_orderFrictionConstraintPool, frictions);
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
  for (Body* body : world.Simulated()) body->BeginStep();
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
  _contacts = 0;
  world.FindNearPairs([&](Body& a, Body& b, btBroadphasePair& pair) {
    if (a.IsSimulated()) {
      a.StepAsideFrom(b);
    } else {
      b.StepAsideFrom(a);
    }
    const int found = _manifolds.size();
    world.FindContacts(pair, _manifolds);
    // While the manifolds are at hand: the solver's room, and the contacts that a fixed collider decides.
    const bool isFixed = !a.IsSimulated() || !b.IsSimulated();
    for (int index = found; index < _manifolds.size(); ++index) {
      _contacts += _manifolds[index]->getNumContacts();
      if (isFixed) _fixedManifolds.push_back(_manifolds[index]);
    }
  });
}

void Dynamics::Solve(CollisionWorld& world) {
  if (_manifolds.size() == 0) return;
  _objects.clear();
  for (Body* body : world.Simulated()) _objects.push_back(&body->Bullet());
  _solver.MakeRoom(static_cast<int>(_objects.size()), _contacts, _settings);
  _solver.solveGroup(_objects.data(), static_cast<int>(_objects.size()), &_manifolds[0], _manifolds.size(), nullptr, 0,
                     _settings, nullptr, nullptr);
}

}  // namespace engine
