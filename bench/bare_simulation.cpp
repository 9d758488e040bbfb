/*
 * Plays the crowd with the engine's scene objects, colliders and rigid bodies, driven by a virtual
 * clock instead of the game's loop. The constructor builds the scene and lets the crowd settle, so
 * the first PlaySecond from outside already meets a closed crowd. Each frame advances the clock,
 * takes the physics steps that have come due and shows the result. Frames are counted from the
 * very first, and Verify turns their number into the seconds that the walls have moved.
 */
#include "bare_simulation.h"

#include <stdexcept>

#include "content/battle/layers.h"
#include "crowd.h"
#include "engine/core/class_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_clock.h"
#include "engine/time/time.h"
#include "playtest/playtest.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFramesPerSecond = playtest::Playtest::kFramesPerSecond;

/// As tall and as thick as the game's walls.
constexpr float kWallHeight = 3;
constexpr float kWallThickness = 1;

Ref<SceneObject> AddWall(Vec3 position, Vec3 size) {
  SceneObject& wall = Scene::Create("Wall", position);
  wall.SetLayer(LayerNamed(content::kWallLayer));
  // The centre is raised by half the height, so that a wall's position is the middle of its foot.
  wall.Add<BoxCollider>({.center = kUp * (kWallHeight / 2), .size = size});
  return wall;
}

/// A pusher as the game builds one, but for all that is not its body, and pushing as the game has it push.
Ref<SceneObject> AddUnit(int64_t unit) {
  constexpr float kRadius = 0.5f;
  constexpr float kHeight = 2.2f;
  constexpr float kDrag = 5;
  constexpr float kPushAcceleration = 50;
  SceneObject& object = Scene::Create("Unit", crowd::StartOf(unit));
  object.SetLayer(LayerNamed(content::kUnitLayer));
  object.Add<CapsuleCollider>({.center = kUp * (kHeight / 2), .radius = kRadius, .height = kHeight});
  // The push is set once, here; nothing in RunFrame renews it.
  object.Add<Rigidbody>({.mass = 1, .drag = kDrag}).SetSteadyAcceleration(crowd::Heading(unit) * kPushAcceleration);
  return object;
}

}  // namespace

BareSimulation::BareSimulation(int64_t units) : _engine(std::in_place, _host.MakePlatform()) {
  // The layers come first, since AddWall and AddUnit look theirs up by name.
  content::SetUpLayers();
  constexpr float kLength = 2 * crowd::kHalfExtent;
  for (const int side : {0, 1}) {
    _pushedWalls.push_back(AddWall(crowd::Heading(side) * crowd::kHalfExtent, {kLength, kWallHeight, kWallThickness}));
    // A flank reaches two half extents each way from the middle, while the pushed walls start at
    // one, so they have another half extent to travel before they pass its ends. The flanks are
    // not kept in a member because nothing moves them later.
    AddWall(kRight * (side == 0 ? crowd::kHalfExtent : -crowd::kHalfExtent),
            {kWallThickness, kWallHeight, 2 * kLength});
  }
  for (int64_t unit = 0; unit < units; ++unit) _units.push_back(AddUnit(unit));
  // The settling seconds below already take their physics steps from this clock.
  ClassState<FrameClock>().Resume();
  for (int second = 0; second < crowd::kSettlingSeconds; ++second) PlaySecond();
}

BareSimulation::~BareSimulation() {
  // The references to scene objects are let go while the engine still exists.
  _units.clear();
  _pushedWalls.clear();
  _engine.reset();
}

void BareSimulation::PlaySecond() {
  for (int frame = 0; frame < kFramesPerSecond; ++frame) RunFrame();
}

// The physics of a frame as the engine runs it, with the walls moved where the game would move them.
void BareSimulation::RunFrame() {
  FrameClock& clock = ClassState<FrameClock>();
  // The virtual time has to move before BeginFrame, or the frame would find that no time has
  // passed.
  _host.clock.Advance(virtual_host::VirtualClock::kFrame);
  clock.BeginFrame();
  // Frames and physics steps have their own rates, so the loop takes as many steps as are due. The
  // walls move inside it, which ties their distance to simulated time and not to the number of
  // frames.
  while (clock.TakePhysicsStep()) {
    for (int side = 0; const Ref<SceneObject>& wall : _pushedWalls) {
      wall->SetPosition(wall->Position() + crowd::Heading(side++) * (crowd::kWallSpeed * Time::kPhysicsStep));
    }
    Simulation::Step();
  }
  // The time left over is passed on as a fraction of a step: a quarter of a step unsimulated gives
  // 0.25.
  Simulation::Show(static_cast<float>(clock.unsimulated / Time::kPhysicsStep));
  ++_frames;
}

void BareSimulation::Verify() const {
  // This includes the settling: after 4 settling and 20 measured seconds it is 24.
  const float seconds = static_cast<float>(_frames) / kFramesPerSecond;
  for (int64_t unit = 0; const Ref<SceneObject>& object : _units) {
    if (!crowd::HasKeptUp(unit++, object->Position(), seconds)) {
      throw std::runtime_error("A capsule has not stayed behind its wall.");
    }
  }
}

}  // namespace bench
