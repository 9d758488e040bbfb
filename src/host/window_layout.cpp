#include "host/window_layout.h"

#include <algorithm>

namespace host {

GameArea GameAreaOf(PixelSize window) {
  const int width = std::max(1, std::min(window.width, window.height * 3 / 4));
  const int height = std::max(1, std::min(window.height, window.width * 21 / 9));
  return {.left = (window.width - width) / 2, .bottom = (window.height - height) / 2, .size = {width, height}};
}

PixelSize PortraitWindowFor(PixelSize desktop) {
  constexpr int kPercentOfDesktop = 90;  // Leaves room for a title bar and a task bar.
  const int unit = std::max(1, std::min(desktop.width / 9, desktop.height / 16) * kPercentOfDesktop / 100);
  return {9 * unit, 16 * unit};
}

}  // namespace host
