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
  ClassState<Contacts>().Update(world);
}

void Simulation::Show(float fraction) {
  CollisionWorld& world = ClassState<CollisionWorld>();
  // First, or a position that the game has written would be lost.
  world.Refresh();
  for (Body* body : world.Simulated()) body->Show(fraction);
}

}  // namespace engine
