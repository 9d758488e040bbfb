#pragma once

#include <memory>

#include "host/debug/panel_painter.h"
#include "host/layer.h"
#include "host/window.h"

union SDL_Event;
struct ImGuiContext;

namespace host {

/// Shows the running engine's `DebugOptions` over the game. F1 opens and closes it.
class DebugPanel {
 public:
  explicit DebugPanel(const Window& window);
  DebugPanel(const DebugPanel&) = delete;
  DebugPanel& operator=(const DebugPanel&) = delete;
  ~DebugPanel();

  bool IsOpen() const { return _isOpen; }

  /// Whether the panel took the event. While it is open, it takes all of the player's input.
  bool Take(const SDL_Event& event);

  /// Between frames, since it carries out what the developer has clicked.
  void Draw();

 private:
  void SetOpen(bool open);

  const Window& _window;
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
  PanelPainter _painter;
  bool _isOpen = false;
};

}  // namespace host
