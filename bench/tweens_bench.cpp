/*
 * Measures the cost of one host frame while a crowd of looping tweens runs, each moving an object
 * of its own. The engine takes its platform from the host, so the host is made first.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "virtual_host/virtual_host.h"

namespace bench {
namespace {

/// One frame with that many running position tweens.
void Tweens(benchmark::State& state) {
  virtual_host::VirtualHost host;
  engine::Engine engine(host.MakePlatform());
  for (int count = 0; count < state.range(); ++count) {
    engine::SceneObject& object = engine::Scene::Create("Mover");
    engine::tween::Move(object, object, {1, 2, 3}, 2).SetLoops(engine::Tween::kForever, engine::Loop::BackAndForth);
  }
  // Ten frames run outside the count, so one-off work of the first frames stays out of it.
  for (int frame = 0; frame < 10; ++frame) host.RunFrame(engine);

  const AllocationCounter allocations(state);
  for (auto _ : state) host.RunFrame(engine);
}
BENCHMARK(Tweens)->Arg(10000);

}  // namespace
}  // namespace bench
