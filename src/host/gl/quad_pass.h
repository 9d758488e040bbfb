#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/quad_list.h"
#include "engine/render/screen.h"
#include "host/gl/atlas.h"
#include "host/gl/gl_objects.h"

namespace host::gl {

/// Draws lists of quads over the current viewport, in one call for each run of quads that are drawn in one manner.
/// It sets the state that it needs, writes no depth, and leaves blending, culling and the depth test off.
/// Both ways of drawing give the number of draw calls that they made, and throw `AssetError` for a broken sprite.
class QuadPass {
 public:
  QuadPass();

  int DrawWorld(const QuadList& quads, const Mat4& viewProjection, PixelSize viewport);
  /// The viewport shows the whole screen, at the screen's size.
  int DrawScreen(const QuadList& quads, PixelSize screen);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 texel;
    /// `Pack`ed.
    uint32_t color = 0;
    /// How far inside each edge of the clip rectangle it lies.
    Vec4 margins;
    /// For a glyph, how far the shape reaches beyond its edge, in texels. Negative for anything else.
    float growth = 0;
  };

  /// What all quads of one draw call share.
  struct Manner {
    bool operator==(const Manner&) const = default;

    bool testsDepth = false;
    bool isVeil = false;
  };

  int Draw(const QuadList& quads, const Mat4& toClip, PixelSize viewport, bool hasDepth);
  void Append(const Quad& quad, const Rect& texels);
  /// Draws what was appended.
  void Flush();

  Program _program;
  Program _veilProgram;
  Atlas _atlas;
  Buffer _vertexBuffer{Buffer::Kind::Vertices, Buffer::Usage::EveryFrame};
  Buffer _indexBuffer{Buffer::Kind::Indices, Buffer::Usage::EveryFrame};
  VertexArray _vertexArray;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Manner _manner;
  int _drawCalls = 0;
};

}  // namespace host::gl
