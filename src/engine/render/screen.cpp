/*
 * Reports the window's size and density from the platform, and keeps the chosen render resolution
 * and refresh count in class state. The resolution is stored with the screen size it was chosen
 * for, so a later window change rescales it on reading.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/class_state.h"
#include "engine/core/math.h"
#include "engine/platform.h"

namespace engine {
namespace {

struct State {
  PixelSize renderResolution{1, 1};
  /// The screen's size when `renderResolution` was set.
  PixelSize chosenFor{1, 1};
  int vSyncCount = 1;
};

}  // namespace

PixelSize Screen::Size() { return CurrentPlatform().screen.size; }

float Screen::Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

float Screen::Dpi() { return CurrentPlatform().screen.dpi; }

PixelSize Screen::RenderResolution() {
  const State& state = ClassState<State>();
  const PixelSize size = Size();
  if (size == state.chosenFor) return state.renderResolution;
  // The height's share serves both axes, which gives the picture the new screen's shape: 540x960
  // chosen on 1080x1920 becomes 360x640 on 720x1280. Until something is set, 1x1 for 1x1 means the
  // full size.
  const double share = static_cast<double>(state.renderResolution.height) / state.chosenFor.height;
  return {std::max(1, RoundToInt(size.width * share)), std::max(1, RoundToInt(size.height * share))};
}

void Screen::SetRenderResolution(PixelSize resolution) {
  State& state = ClassState<State>();
  state.chosenFor = Size();
  state.renderResolution = {std::clamp(resolution.width, 1, Width()), std::clamp(resolution.height, 1, Height())};
}

int Screen::VSyncCount() { return ClassState<State>().vSyncCount; }

void Screen::SetVSyncCount(int count) { ClassState<State>().vSyncCount = std::max(0, count); }

}  // namespace engine
