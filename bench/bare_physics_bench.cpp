#include <benchmark/benchmark.h>

#include "bare_crowd.h"
#include "crowd.h"

namespace bench {
namespace {

/// One second of the crowd in Bullet alone: the floor for `BattleFrame`.
void BarePhysics(benchmark::State& state) {
  BareCrowd bare(state.range());
  for (int second = 0; second < crowd::kSettlingSeconds; ++second) bare.PlaySecond();
  for (auto _ : state) bare.PlaySecond();
  bare.Verify();
}
BENCHMARK(BarePhysics)->Arg(150)->Arg(600)->Iterations(crowd::kMeasuredSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
