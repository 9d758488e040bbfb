#include "host/window_layout.h"

#include <algorithm>

namespace host {

GameArea WindowLayout::Area() const {
  const int width = std::max(1, std::min(pixels.width, pixels.height * 3 / 4));
  const int height = std::max(1, std::min(pixels.height, pixels.width * 21 / 9));
  return {.left = (pixels.width - width) / 2, .bottom = (pixels.height - height) / 2, .size = {width, height}};
}

Vec2 WindowLayout::ToScreen(Vec2 point) const {
  const GameArea area = Area();
  const Vec2 pixel = point * Vec2(pixels.width, pixels.height) / Vec2(points.width, points.height);
  return Vec2(pixel.x, static_cast<float>(pixels.height) - pixel.y) - Vec2(area.left, area.bottom);
}

bool WindowLayout::IsOnScreen(Vec2 position) const {
  const PixelSize size = Area().size;
  return position == glm::clamp(position, Vec2(0), Vec2(size.width, size.height));
}

PixelSize PortraitWindowFor(PixelSize desktop) {
  constexpr int kPercentOfDesktop = 90;  // Leaves room for a title bar and a task bar.
  const int unit = std::max(1, std::min(desktop.width / 9, desktop.height / 16) * kPercentOfDesktop / 100);
  return {9 * unit, 16 * unit};
}

}  // namespace host
