#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "host/gl/mesh_pass.h"
#include "host/gl/quad_pass.h"
#include "host/gl/render_target.h"
#include "host/gl/sky_pass.h"
#include "host/layer.h"

namespace host::gl {

/// What draws the world of a list within one context: its meshes, their shadows, the sky and the world's quads.
/// Each draw goes into the bound framebuffer, whose viewport shows the whole of a picture of `size`, and returns the
/// number of draw calls. With a part of the view, only what may show there is drawn.
struct WorldPass {
  /// Into a framebuffer cleared to the horizon's colour.
  int Draw(const DrawList& list, const View& view, PixelSize size, PixelSize screen, const Frustum* part = nullptr);
  /// The solid meshes that stay still: the first of the passes.
  int DrawStill(const DrawList& list, const View& view, const Frustum* part = nullptr);
  /// All the others, over what `DrawStill` drew.
  int DrawMoving(const DrawList& list, const View& view, PixelSize size, PixelSize screen,
                 const Frustum* part = nullptr);

  MeshPass meshes;
  SkyPass sky;
  QuadPass quads;
};

/// Clears the bound framebuffer, or the scissor's part of it, to the colour and the depth and stencil to their start.
void ClearWorld(Color horizon);

/// A part of the world's picture with only the solid meshes that stay still in it, kept for as long as that and the
/// view stay as they are: each picture begins as a copy of it. A view that moves from frame to frame is drawn whole
/// each time instead, which spares the copy.
class StillPicture {
 public:
  /// Begins the part's picture in the target, which it leaves bound with the viewport of the whole picture.
  int Begin(WorldPass& pass, const DrawList& list, const View& view, PixelSize size, const GameArea& part,
            const Frustum& frustum, const RenderTarget& target);

 private:
  struct Key {
    bool operator==(const Key&) const = default;

    uint64_t still = 0;
    View view;
    Sky sky;
    PixelSize size;
    GameArea part;
  };

  std::optional<RenderTarget> _picture;
  std::optional<Key> _drawn;
  std::optional<Key> _lastFrame;
};

}  // namespace host::gl
