/*
 * Measures frames of a crowd that is pushed against a slowly retreating wall between two side
 * walls. Every unit accelerates in each physics step and now and then searches its surroundings,
 * so the cost covers contacts as well as queries. The crowd is pressed together for 300 frames
 * before the measurement begins.
 */
#include <array>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "virtual_host/virtual_host.h"

namespace bench {
namespace {

using namespace engine;

/// Pushes forward, and feels around itself five times a second.
class Pusher final : public Component {
 public:
  // The count starts at the unit's index, which spreads the searches over the steps: unit 3 first
  // searches in its 7th step, unit 4 in its 6th.
  explicit Pusher(int phase) : _steps(phase) {}

 private:
  void Awake() override { _body = Object().Get<Rigidbody>(); }

  void FixedUpdate() override {
    _body->AddAcceleration(kForward * 50.0f);
    if (++_steps % 10 == 0) Physics::OverlapSphere(Object().Position() + kUp, 0.8f, _found, LayerMask::All());
  }

  int _steps;
  Ref<Rigidbody> _body;
  std::array<Ref<Collider>, 8> _found;
};

SceneObject& MakeWall(Vec3 position, Vec3 size) {
  SceneObject& wall = Scene::Create("Wall", position);
  // Each wall is both a solid box and a trigger of the same size, so the physics has both kinds to
  // handle.
  for (const bool isTrigger : {false, true}) wall.Add<BoxCollider>({.size = size, .isTrigger = isTrigger});
  return wall;
}

/// One frame with that many units, ten deep, behind a moving wall.
void PushingCrowd(benchmark::State& state) {
  constexpr int kRows = 10;
  virtual_host::VirtualHost host;
  Engine engine(host.MakePlatform());
  const auto columns = static_cast<int>(state.range() / kRows);
  // For 150 units there are 15 columns and a width of 16. The side walls' inner faces are then at
  // 0 and 16, and the outermost units, at 0.75 and 15.25, are equally far from them.
  const auto width = static_cast<float>(columns) + 1;
  SceneObject& wall = MakeWall({width / 2, 1.5f, 1}, {width, 3, 1});
  // The side walls reach 1000 each way, while the moving wall covers only 9 in 300 + 600 frames.
  for (const float x : {-0.5f, width + 0.5f}) MakeWall({x, 1.5f, 0}, {1, 3, 2000});
  for (int index = 0; index < state.range(); ++index) {
    const int row = index / columns;
    // Odd rows are shifted by half a unit, so that each row presses into the gaps of the one
    // ahead.
    SceneObject& unit = Scene::Create("Unit", Vec3(index % columns + 0.75 + row % 2 * 0.5, 0, -row));
    unit.Add<CapsuleCollider>({.center = kUp});
    unit.Add<Rigidbody>({.drag = 5});
    unit.Add<Pusher>(index);
  }
  const auto runFrame = [&] {
    wall.SetPosition(wall.Position() + kForward * 0.01f);
    host.RunFrame(engine);
  };
  for (int frame = 0; frame < 300; ++frame) runFrame();

  const AllocationCounter allocations(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(PushingCrowd)->Arg(150)->Arg(600)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
