#pragma once

#include <optional>

#include "engine/render/display.h"
#include "host/gl/renderer.h"
#include "host/gl/windowless_context.h"
#include "host/picture.h"

namespace host {

/// Draws the running engine's screen into memory, with no window and no display server: single pictures through
/// `Capture`, or every frame when it is the platform's display. Throws if the machine has no driver for it.
class OffscreenDisplay final : public Display {
 public:
  explicit OffscreenDisplay(gl::Renderer::Edges edges = gl::Renderer::Edges::Smooth) : _renderer(edges) {}
  ~OffscreenDisplay() override { _context.MakeCurrent(); }

  bool WantsPicture() const override { return true; }
  /// Returns when the picture is finished, so that it can be timed.
  void Show(const DrawList& list) override;

  /// The scene as it stands, without running a frame: `display.Capture().SavePng("shots/menu.png")`.
  Picture Capture();

  /// Of the last picture.
  int DrawCalls() const { return _renderer.DrawCalls(); }

 private:
  gl::WindowlessContext _context;
  gl::Renderer _renderer;
  std::optional<gl::RenderTarget> _target;
};

}  // namespace host
