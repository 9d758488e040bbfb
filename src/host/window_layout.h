#pragma once

#include "engine/render/screen.h"
#include "host/layer.h"

namespace host {

/// The part of a window that shows the game, in pixels from the window's lower left corner.
struct GameArea {
  bool operator==(const GameArea&) const = default;

  int left = 0;
  int bottom = 0;
  PixelSize size;
};

/// The whole window if its shape is from 9:21 to 3:4; otherwise the middle of it, between bars.
GameArea GameAreaOf(PixelSize window);

/// The largest 9:16 window that stands comfortably on a desktop.
PixelSize PortraitWindowFor(PixelSize desktop);

}  // namespace host
