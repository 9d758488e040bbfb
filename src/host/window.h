#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "host/layer.h"
#include "host/sdl_subsystem.h"
#include "host/window_layout.h"

struct SDL_Window;

namespace host {

/// The game's window, with an OpenGL ES 3 context that is current while it lives.
class Window {
 public:
  /// Without a size it stands upright and fits the desktop. Throws a message for the player if the machine has no
  /// display or cannot draw.
  Window(const std::string& title, std::optional<PixelSize> size);

  /// Takes note of the window's present size.
  void Measure();
  const WindowLayout& Layout() const { return _layout; }
  const ScreenMetrics& Metrics() const { return _metrics; }

  void SetVSyncCount(int count);
  void SetCursorVisible(bool visible);
  /// Shows what has been drawn. The window stays hidden until the first time, so that it is never blank.
  void Present();

  SDL_Window* Handle() const { return _window.get(); }
  /// Whether the window's own picture has them.
  bool HasDepthAndStencil() const { return _hasDepthAndStencil; }

 private:
  SdlSubsystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  WindowLayout _layout;
  ScreenMetrics _metrics;
  std::optional<int> _vSyncCount;
  bool _isCursorVisible = true;
  bool _isShown = false;
  bool _hasDepthAndStencil = false;
};

}  // namespace host
