#include <algorithm>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "bare_crowd.h"
#include "crowd.h"
#include "crowded_battle.h"
#include "engine/core/class_state.h"
#include "engine/render/render_loop.h"
#include "host/offscreen_display.h"
#include "pairs.h"

namespace bench {
namespace {

constexpr int kSecond = playtest::Playtest::kFramesPerSecond;

/// One second of the whole game, without drawing, with that many units pushing.
void BattleFrame(benchmark::State& state) {
  CrowdedBattle battle(state.range());
  {
    const AllocationCounter allocations(state, kSecond);
    for (auto _ : state) battle.RunFrames(kSecond);
  }
  battle.Verify();
}
BENCHMARK(BattleFrame)->Arg(150)->Arg(600)->Iterations(crowd::kMeasuredSeconds)->Unit(benchmark::kMillisecond);

/// A second of `BattleFrame` and then one of `BarePhysics`, in turn.
void BattleOverBare(benchmark::State& state) {
  CrowdedBattle battle(state.range());
  BareCrowd bare(state.range());
  for (int second = 0; second < crowd::kSettlingSeconds; ++second) bare.PlaySecond();
  ReportRatioOfPairs(
      state, [&] { return TimeOf([&] { battle.RunFrames(kSecond); }); },
      [&] { return TimeOf([&] { bare.PlaySecond(); }); });
  battle.Verify();
  bare.Verify();
}
BENCHMARK(BattleOverBare)->Arg(150)->Arg(600)->Iterations(crowd::kMeasuredSeconds)->Unit(benchmark::kMillisecond);

/// What the engine adds to a frame of the same when it is drawn.
void DrawList(benchmark::State& state) {
  const CrowdedBattle battle(state.range());
  engine::RenderLoop& loop = engine::ClassState<engine::RenderLoop>();
  loop.BuildList();

  const AllocationCounter allocations(state);
  for (auto _ : state) loop.BuildList();
}
BENCHMARK(DrawList)->Arg(600)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// One frame of the same, drawn to its end with the HUD. The counter is that of the busiest frame.
void Draw(benchmark::State& state) {
  host::OffscreenDisplay display(host::gl::Renderer::Edges::Hard);
  CrowdedBattle battle(state.range());
  battle.ShowOn(display);
  battle.RunFrames(10);  // The driver compiles its shaders.

  int drawCalls = 0;
  for (auto _ : state) {
    battle.RunFrames(1);
    drawCalls = std::max(drawCalls, display.DrawCalls());
  }
  battle.Verify();
  state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(Draw)
    ->Arg(150)
    ->Arg(600)
    ->Iterations(3 * kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
