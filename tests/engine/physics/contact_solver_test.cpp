/*
 * Holds the engine's ContactSolver to exactly the results of Bullet's sequential impulse solver.
 * Two crowds are built alike but for the solver, stepped equally and compared body by body, which
 * works because both add their bodies in the same order. Each crowd owns a complete Bullet world,
 * so the two share no state.
 */
#include <deque>
#include <memory>
#include <ranges>

#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>

#include "engine/physics/dynamics.h"

namespace engine {
namespace {

/// A crowd of frictionless capsules pushed into a corner of two walls, in Bullet's own world with the solver given.
class Crowd {
 public:
  explicit Crowd(std::unique_ptr<btSequentialImpulseConstraintSolver> solver) : _solver(std::move(solver)) {
    _world.setGravity({0, 0, 0});
    // Both crowds take the engine's settings, so that a difference can only come from the solver.
    _world.getSolverInfo() = SolverSettings();
    Add(_wall, 0, {0, 1, 5}).setFriction(0);
    Add(_flank, 0, {5, 1, 0}).setFriction(0);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 6; ++column) {
        // Capsules of radius 0.5 stand 1.05 apart, so neighbours start with a gap of 0.05; odd
        // rows are shifted by 0.3.
        btRigidBody& unit = Add(_unitShape, 1, {column * 1.05f - 2 + row % 2 * 0.3f, 1, row * 1.05f - 3});
        unit.setFriction(0);
        unit.setLinearFactor({1, 0, 1});
        unit.setAngularFactor(0);
        // A body at rest in the corner would otherwise fall asleep and drop out of the solving.
        unit.setActivationState(DISABLE_DEACTIVATION);
        // Adding a body hands it the world's gravity, so its own has to be set after Add.
        unit.setFlags(BT_DISABLE_WORLD_GRAVITY);
        // Into the corner, and across one another's paths.
        unit.setGravity({row % 2 == 0 ? 20.0f : 8.0f, 0, column % 2 == 0 ? 20.0f : 12.0f});
      }
    }
  }

  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // The world keeps bare pointers to the bodies, so they are taken out while both still exist.
  ~Crowd() {
    for (btRigidBody& body : _bodies) _world.removeRigidBody(&body);
  }

  void Step(int steps) {
    // The time passed equals the fixed step, so each call makes one step and 50 calls make a
    // second.
    for (int step = 0; step < steps; ++step) _world.stepSimulation(1.0f / 50, 1, 1.0f / 50);
  }

  /// The two walls, and then the crowd.
  const std::deque<btRigidBody>& Bodies() const { return _bodies; }
  // Counts contact points, not touching pairs; one manifold can hold several.
  int Contacts() {
    int contacts = 0;
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
      contacts += _dispatcher.getManifoldByIndexInternal(index)->getNumContacts();
    }
    return contacts;
  }

 private:
  btRigidBody& Add(btCollisionShape& shape, float mass, btVector3 at) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    info.m_startWorldTransform.setOrigin(at);
    // A deque leaves earlier elements in place as it grows at the end, which keeps the world's
    // pointers valid.
    btRigidBody& body = _bodies.emplace_back(info);
    _world.addRigidBody(&body);
    return body;
  }

  btCapsuleShape _unitShape{0.5f, 1.2f};
  btBoxShape _wall{{6, 1.5f, 0.5f}};
  btBoxShape _flank{{0.5f, 1.5f, 6}};
  std::deque<btRigidBody> _bodies;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  // Declared last, because it is built on the members above and must be destroyed before them.
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, _solver.get(), &_configuration};
};

TEST(ContactSolverTest, MovesAFrictionlessCrowdExactlyAsBulletsOwnSolver) {
  Crowd bullets(std::make_unique<btSequentialImpulseConstraintSolver>());
  Crowd ours(std::make_unique<ContactSolver>());
  // Long enough for the crowd to close up, and for the impulses kept from step to step to count.
  for (int second = 0; second < 4; ++second) {
    bullets.Step(50);
    ours.Step(50);
    ASSERT_GT(ours.Contacts(), 40);
    EXPECT_EQ(ours.Contacts(), bullets.Contacts());
    for (auto body = bullets.Bodies().begin(), other = ours.Bodies().begin(); body != bullets.Bodies().end();
         ++body, ++other) {
      const btVector3& position = body->getCenterOfMassPosition();
      const btVector3& velocity = body->getLinearVelocity();
      // There is no tolerance, and the first mismatch stops the test, since later ones would
      // merely follow from it.
      ASSERT_TRUE(position == other->getCenterOfMassPosition() && velocity == other->getLinearVelocity())
          << "second " << second << ": " << position.x() << ", " << position.z() << " against "
          << other->getCenterOfMassPosition().x() << ", " << other->getCenterOfMassPosition().z();
    }
  }
  // Held in the corner, not passed through it.
  for (const btRigidBody& body : ours.Bodies() | std::views::drop(2)) {
    // The walls' inner faces lie at 5 - 0.5 = 4.5 and a resting capsule's centre near 4, so a
    // centre at 4.6 would already be past the face.
    EXPECT_LT(body.getCenterOfMassPosition().x(), 4.6f);
    EXPECT_LT(body.getCenterOfMassPosition().z(), 4.6f);
  }
}

}  // namespace
}  // namespace engine
