#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "host/gl/mesh_pass.h"
#include "host/gl/quad_pass.h"
#include "host/gl/sky_pass.h"
#include "host/layer.h"

namespace host::gl {

/// What draws the world of a list within one context: its meshes, their shadows, the sky and the world's quads.
struct WorldPass {
  /// Into the bound framebuffer, cleared to the horizon's colour, whose viewport shows the whole of a picture of
  /// `size`. With a part of the view, only what may show there is drawn. Returns the number of draw calls.
  int Draw(const DrawList& list, const View& view, PixelSize size, PixelSize screen, const Frustum* part = nullptr);

  MeshPass meshes;
  SkyPass sky;
  QuadPass quads;
};

/// Clears the bound framebuffer, or the scissor's part of it, to the colour and the depth and stencil to their start.
void ClearWorld(Color horizon);

}  // namespace host::gl
