/*
 * Times a frame of the trial battlefield in two ways: DrawList stops at the engine's draw list and
 * counts allocations, while Drawing renders to an offscreen display with hard or smooth edges.
 * Both run ten frames before they measure, which keeps first-time work out of the results.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/render/render_loop.h"
#include "host/offscreen_display.h"
#include "host/trial/trial_scene.h"
#include "virtual_host/virtual_host.h"

namespace bench {
namespace {

using Edges = host::gl::Renderer::Edges;

/// The engine's share of a drawn frame with that many animated soldiers.
void DrawList(benchmark::State& state) {
  virtual_host::VirtualHost host;
  engine::Engine engine(host.MakePlatform());
  // The benchmark's argument counts all the soldiers, and half of it is passed on: 300 for 600.
  trial::BuildBattlefield(static_cast<int>(state.range() / 2));
  const auto runFrame = [&] {
    host.RunFrame(engine);
    engine::ClassState<engine::RenderLoop>().BuildList();
  };
  for (int frame = 0; frame < 10; ++frame) runFrame();

  const AllocationCounter allocations(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(DrawList)->Arg(600);

/// The same frame, drawn to its end at 540x960.
void Drawing(benchmark::State& state, Edges edges) {
  // Declared first and so destroyed last, the display outlives the host and the engine that draw
  // to it.
  host::OffscreenDisplay display(edges);
  virtual_host::VirtualHost host;
  host.screen.size = {540, 960};
  host.display.Attach(&display);
  engine::Engine engine(host.MakePlatform());
  trial::BuildBattlefield(static_cast<int>(state.range() / 2));
  for (int frame = 0; frame < 10; ++frame) host.RunFrame(engine);

  for (auto _ : state) host.RunFrame(engine);
  // Read once after the loop, so it describes the last frame and not an average.
  state.counters["draw_calls"] = display.DrawCalls();
}
// Drawing may keep other threads busy, so CPU time is taken for the whole process, and wall time
// decides how many iterations are run.
BENCHMARK_CAPTURE(Drawing, hard, Edges::Hard)
    ->Arg(60)
    ->Arg(600)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawing, smooth, Edges::Smooth)
    ->Arg(60)
    ->Arg(600)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
