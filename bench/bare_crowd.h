#pragma once

#include <cstdint>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "crowd.h"
#include "engine/physics/bullet_memory.h"
#include "engine/physics/dynamics.h"

namespace bench {

/// The crowd of crowd.h in Bullet's own world, spared all that it can do without: gravity, a floor, friction and
/// spin. Its solver, broadphase, collision groups and memory are the game's, so that what the game spends beyond it
/// is its own.
class BareCrowd {
 public:
  explicit BareCrowd(int64_t units);

  BareCrowd(const BareCrowd&) = delete;
  BareCrowd& operator=(const BareCrowd&) = delete;

  void PlaySecond();
  /// Throws unless every capsule has stayed behind its wall.
  void Verify() const;

 private:
  btRigidBody& AddWall(btBoxShape& shape, engine::Vec3 position, std::deque<btRigidBody>& walls);
  void AddUnit(int64_t unit);
  static btRigidBody& Add(std::deque<btRigidBody>& bodies, float mass, btCollisionShape& shape, engine::Vec3 center);

  engine::RecycledBulletMemory _memory;
  btCapsuleShape _unitShape{0.5f, 1.2f};
  btBoxShape _pushedShape{{crowd::kHalfExtent, 1.5f, 0.5f}};
  btBoxShape _flankShape{{0.5f, 1.5f, 2 * crowd::kHalfExtent}};
  // Ahead of the world, which visits them when it is destroyed.
  std::deque<btRigidBody> _pushedWalls;
  std::deque<btRigidBody> _flanks;
  std::deque<btRigidBody> _units;

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  engine::ContactSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  float _seconds = 0;
};

}  // namespace bench
