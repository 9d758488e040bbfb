#include <benchmark/benchmark.h>

#include "bare_simulation.h"
#include "crowd.h"
#include "crowded_battle.h"
#include "pairs.h"
#include "separate_simulation.h"

namespace bench {
namespace {

/// One second of the crowd in the engine's physics alone: the floor for `BattleFrame`.
void BareSimulation(benchmark::State& state) {
  bench::BareSimulation simulation(state.range());
  for (auto _ : state) simulation.PlaySecond();
  simulation.Verify();
}
BENCHMARK(BareSimulation)->Arg(150)->Arg(600)->Iterations(crowd::kMeasuredSeconds)->Unit(benchmark::kMillisecond);

/// A second of `BattleFrame` and then one of `BareSimulation`, in turn: what the game spends beyond its physics.
void BattleOverSimulation(benchmark::State& state) {
  // Ahead of the battle, whose engine its process must not inherit.
  SeparateSimulation simulation(state.range());
  CrowdedBattle battle(state.range());
  ReportRatioOfPairs(
      state, [&] { return TimeOf([&] { battle.RunFrames(playtest::Playtest::kFramesPerSecond); }); },
      [&] { return simulation.PlaySecond(); });
  battle.Verify();
  simulation.Verify();
}
BENCHMARK(BattleOverSimulation)->Arg(150)->Arg(600)->Iterations(crowd::kMeasuredSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
