/*
 * Measures a frame and its draw list for a masked scroll view whose rows each have an image, a
 * button and an outlined title. BuildList creates the tree from the window down, and ScrollingList
 * runs it in an engine on a virtual host. Nothing is drawn to a display, so the result is the
 * engine's share alone.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/render/render_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "virtual_host/virtual_host.h"

namespace bench {
namespace {

using namespace engine;

void BuildList(int64_t rows) {
  SceneObject& window = Scene::Create("Window");
  window.Add<Canvas>();
  window.Add<RectMask>();
  // The height is left at 0 for the layout group, which is told to fit it to the rows.
  SceneObject& content = AddElement(window, "Content", {.sizeDelta = {900, 0}});
  content.Add<LayoutGroup>({.fitsHeight = true});
  window.Add<ScrollView>({.content = content.Get<RectTransform>()});
  for (int64_t count = 0; count < rows; ++count) {
    SceneObject& row = AddElement(content, "Row", {.sizeDelta = {900, 150}});
    row.Add<Image>();
    row.Add<Button>();
    AddElement(row, "Title").Add<Text>({.text = "Giant health +12", .paint = {.outlineWidth = 0.1f}});
  }
}

/// One frame and its draw list, with a scrolling list of that many rows on the screen.
void ScrollingList(benchmark::State& state) {
  virtual_host::VirtualHost host;
  Engine engine(host.MakePlatform());
  BuildList(state.range());
  const auto runFrame = [&] {
    host.RunFrame(engine);
    ClassState<RenderLoop>().BuildList();
  };
  // These frames let the layout and the buffers settle, so that first-time work is neither timed
  // nor counted.
  for (int frame = 0; frame < 120; ++frame) runFrame();

  // It is declared after the warm-up because it takes its starting count when it is built.
  const AllocationCounter allocations(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(ScrollingList)->Arg(20)->Arg(500);

}  // namespace
}  // namespace bench
