/*
 * Measures what the engine spends on calling per-frame hooks. Each of the ten thousand components
 * has an empty Update and an object of its own, so hardly any of the time is the hooks' own work.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "virtual_host/virtual_host.h"

namespace bench {
namespace {

class EmptyHook final : public engine::Component {
  void Update() override {}
};

/// One frame with that many empty per-frame hooks.
void Hooks(benchmark::State& state) {
  virtual_host::VirtualHost host;
  engine::Engine engine(host.MakePlatform());
  for (int count = 0; count < state.range(); ++count) engine::Scene::Create("Hook").Add<EmptyHook>();
  // Keeps the first frames' setup out of the measurement.
  for (int frame = 0; frame < 10; ++frame) host.RunFrame(engine);

  const AllocationCounter allocations(state);
  for (auto _ : state) host.RunFrame(engine);
}
BENCHMARK(Hooks)->Arg(10000);

}  // namespace
}  // namespace bench
