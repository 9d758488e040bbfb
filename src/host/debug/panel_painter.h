#pragma once

#include "engine/render/screen.h"
#include "host/gl/gl_objects.h"
#include "host/layer.h"

struct ImDrawData;
struct ImDrawList;

namespace host {

/// Draws Dear ImGui's triangles with OpenGL ES; its packaged back end is built for desktop OpenGL. It needs the
/// ImGui context when it is made.
class PanelPainter {
 public:
  PanelPainter();

  /// Over what the window shows.
  void Paint(const ImDrawData& data, PixelSize window);

 private:
  void PaintList(const ImDrawList& list, Vec2 pixelsPerPoint, PixelSize window);

  gl::Program _program;
  gl::Texture _font;
  gl::Buffer _vertices{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::EveryFrame};
  gl::Buffer _indices{gl::Buffer::Kind::Indices, gl::Buffer::Usage::EveryFrame};
  gl::VertexArray _layout;
};

}  // namespace host
