/*
 * Builds the crowd directly from Bullet bodies: two kinematic walls that move apart, two fixed
 * flanks, and capsules that are each pulled towards their own wall. PlaySecond shifts the walls
 * and then steps the world, fifty times over, and counts the seconds played. Verify needs that
 * count to know how far the walls have come.
 */
#include "bare_crowd.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/dynamics.h"

namespace bench {
namespace {

using engine::FromBullet;
using engine::ToBullet;
using engine::Vec3;

constexpr int kStepsPerSecond = 50;
// Like the game's layers: units meet units and walls, and walls meet walls.
constexpr int kUnitGroup = 1 << 0;
constexpr int kWallGroup = 1 << 1;
constexpr float kStep = 1.0f / kStepsPerSecond;

}  // namespace

BareCrowd::BareCrowd(int64_t units) {
  _world.setGravity({0, 0, 0});
  _world.getSolverInfo() = engine::SolverSettings();
  for (const int side : {0, 1}) {
    AddWall(_pushedShape, crowd::Heading(side) * crowd::kHalfExtent, _pushedWalls)
        .setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    AddWall(_flankShape, engine::kRight * (side == 0 ? crowd::kHalfExtent : -crowd::kHalfExtent), _flanks);
  }
  // Bullet passes over sleeping bodies, so a wall that is moved by hand has to be kept awake for
  // its motion to count.
  for (btRigidBody& wall : _pushedWalls) wall.setActivationState(DISABLE_DEACTIVATION);
  for (int64_t unit = 0; unit < units; ++unit) AddUnit(unit);
}

void BareCrowd::PlaySecond() {
  for (int step = 0; step < kStepsPerSecond; ++step) {
    for (int side = 0; btRigidBody & wall : _pushedWalls) {
      // The move comes ahead of the step because Bullet derives a kinematic body's velocity from
      // the change in its transform.
      wall.getWorldTransform().getOrigin() += ToBullet(crowd::Heading(side++) * crowd::kWallSpeed * kStep);
    }
    // The time passed equals the fixed step, so each call simulates exactly one step of 0.02 s.
    _world.stepSimulation(kStep, 1, kStep);
  }
  ++_seconds;
}

void BareCrowd::Verify() const {
  for (int64_t unit = 0; const btRigidBody& body : _units) {
    if (!crowd::HasKeptUp(unit++, FromBullet(body.getCenterOfMassPosition()), _seconds)) {
      throw std::runtime_error("A capsule has not stayed behind its wall.");
    }
  }
}

btRigidBody& BareCrowd::AddWall(btBoxShape& shape, Vec3 position, std::deque<btRigidBody>& walls) {
  // Mass 0 makes the body immovable for the solver. The lift of 1.5 is the box's half height, so
  // the wall stands at height 0.
  btRigidBody& wall = Add(walls, 0, shape, position + engine::kUp * 1.5f);
  _world.addRigidBody(&wall, kWallGroup, kWallGroup | kUnitGroup);
  return wall;
}

void BareCrowd::AddUnit(int64_t unit) {
  constexpr float kAcceleration = 50;
  constexpr float kSpeedKeptPerStep = 0.9f;
  // The capsule's half height is 1.2 / 2 + 0.5 = 1.1, which puts its foot at height 0.
  btRigidBody& body = Add(_units, 1, _unitShape, crowd::StartOf(unit) + engine::kUp * 1.1f);
  // Motion is held to the horizontal plane, so nothing sinks although there is no floor.
  body.setLinearFactor({1, 0, 1});
  body.setAngularFactor(0);
  // Bullet's damping is the share of speed lost in a second, so it is worked out from the share
  // kept in a step: 0.9 to the power of 50 is about 0.005, which gives a damping of about 0.995.
  body.setDamping(1 - std::pow(kSpeedKeptPerStep, float{kStepsPerSecond}), 0);
  body.setActivationState(DISABLE_DEACTIVATION);
  // A gravity of its own is the cheapest steady push.
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  // This must go with the flag above, without which addRigidBody would overwrite it with the
  // world's zero gravity.
  body.setGravity(ToBullet(crowd::Heading(unit) * kAcceleration));
  _world.addRigidBody(&body, kUnitGroup, kUnitGroup | kWallGroup);
}

btRigidBody& BareCrowd::Add(std::deque<btRigidBody>& bodies, float mass, btCollisionShape& shape, Vec3 center) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
  info.m_startWorldTransform.setOrigin(ToBullet(center));
  info.m_friction = 0;
  // The world keeps pointers to the bodies, and a deque does not move its elements when it grows
  // at the end.
  return bodies.emplace_back(info);
}

}  // namespace bench
