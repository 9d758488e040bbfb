/*
 * Runs a physics step and places objects between steps; both paths refresh the world before they
 * use its bodies.
 */
#include "engine/physics/simulation.h"

#include "engine/core/class_state.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"

namespace engine {

void Simulation::Step() {
  CollisionWorld& world = ClassState<CollisionWorld>();
  world.Refresh();
  ClassState<Dynamics>().Step(world);
  // Comes last, so that it gets the world as the move left it.
  ClassState<Contacts>().Update(world);
}

void Simulation::Show(float fraction) {
  CollisionWorld& world = ClassState<CollisionWorld>();
  // First, or a position that the game has written would be lost.
  world.Refresh();
  const std::span<Body* const> bodies = world.Simulated();
  for (size_t index = 0; index < bodies.size(); ++index) {
    // Adding to the index, instead of subtracting from the unsigned size, keeps the test right
    // with fewer than two bodies.
    if (index + 2 < bodies.size()) bodies[index + 2]->Prefetch();
    if (index + 1 < bodies.size()) bodies[index + 1]->PrefetchObject();
    bodies[index]->Show(fraction);
  }
}

}  // namespace engine
