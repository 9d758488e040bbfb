#pragma once

#include "engine/render/display.h"
#include "host/gl/renderer.h"
#include "host/window.h"

namespace host {

/// Draws every frame into the window, where it shows once the window presents it.
class WindowDisplay final : public Display {
 public:
  explicit WindowDisplay(const Window& window) : _window(window) {}

  bool WantsPicture() const override { return true; }

  void Show(const DrawList& list) override {
    const WindowLayout& layout = _window.Layout();
    _renderer.Draw(list, {.hasDepthAndStencil = _window.HasDepthAndStencil(),
                          .size = layout.pixels,
                          .area = layout.Area(),
                          .renderResolution = Screen::RenderResolution()});
  }

 private:
  const Window& _window;
  gl::Renderer _renderer;
};

}  // namespace host
