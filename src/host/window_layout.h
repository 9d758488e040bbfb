#pragma once

#include "engine/core/math.h"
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

/// A window's size, and where the game lies in it.
struct WindowLayout {
  /// The whole window if its shape is from 9:21 to 3:4; otherwise the middle of it, between bars.
  GameArea Area() const;

  /// The screen position of a place in the window, given in points from its upper left corner.
  Vec2 ToScreen(Vec2 point) const;
  bool IsOnScreen(Vec2 position) const;

  PixelSize pixels{1, 1};
  /// In the desktop's units, of which a dense display has fewer than pixels.
  PixelSize points = pixels;
};

/// The largest 9:16 window that stands comfortably on a desktop.
PixelSize PortraitWindowFor(PixelSize desktop);

}  // namespace host
