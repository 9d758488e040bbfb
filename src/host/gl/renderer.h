#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "host/gl/render_target.h"
#include "host/gl/time_budget.h"
#include "host/gl/world_parts.h"
#include "host/gl/world_pass.h"
#include "host/window_layout.h"

namespace host::gl {

/// Draws the engine's lists with OpenGL ES 3.0, in the context that is current for all its life. It sets every state
/// that it relies on. Throws if the driver refuses a shader or a picture's size.
class Renderer {
 public:
  enum class Edges {
    /// Anti-aliased, until a driver that draws on the CPU proves too slow for it.
    Affordable,
    Smooth,
    Hard,
  };

  /// Where a picture goes.
  struct Destination {
    /// Must have no samples. 0 is the window's.
    uint32_t framebuffer = 0;
    /// With a depth and a stencil buffer the world may be drawn straight into it, which spares a copy of the picture.
    bool hasDepthAndStencil = false;
    /// Of the whole framebuffer; what `area` leaves of it becomes bars.
    PixelSize size;
    /// The screen quads are drawn to it pixel for pixel.
    GameArea area;
    /// The world is drawn at this size and stretched over the area.
    PixelSize renderResolution;
  };

  explicit Renderer(Edges edges = Edges::Affordable);

  /// Leaves the destination's framebuffer bound.
  void Draw(const DrawList& list, const Destination& destination);

  /// Of the last picture, in the context that made the most: on a driver that draws on the CPU, the world is
  /// shared out among several.
  int DrawCalls() const { return _drawCalls; }

 private:
  /// Returns whether the screen's quads were drawn with it.
  bool DrawWorld(const DrawList& list, const View& view, const Destination& destination);
  /// Binds and clears where the world is drawn. Returns the target that must then be copied to the destination, or
  /// null if the world goes straight there.
  const RenderTarget* BeginWorld(const Sky& sky, const Destination& destination);
  void KeepBudget(std::chrono::steady_clock::time_point start);

  int _samples;
  /// For the world, while its anti-aliasing is on trial.
  std::optional<TimeBudget> _budget;
  /// Also draws the screen's quads.
  WorldPass _pass;
  /// On a driver that draws on the CPU.
  std::unique_ptr<WorldParts> _parts;
  std::optional<RenderTarget> _world;
  /// `_world` with its samples merged.
  std::optional<RenderTarget> _resolved;
  int _drawCalls = 0;
};

}  // namespace host::gl
