#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/quad_list.h"
#include "engine/render/screen.h"
#include "host/gl/atlas.h"
#include "host/gl/gl_objects.h"
#include "host/window_layout.h"

namespace host::gl {

/// Draws lists of quads over the current viewport, in one call for each run of quads that are drawn in one manner.
/// It sets the state that it needs, writes no depth, and leaves blending, culling and the stencil and depth tests off.
/// Every way of drawing gives the number of draw calls that it made, and throws `AssetError` for a broken sprite.
class QuadPass {
 public:
  QuadPass();

  /// Leaves out what the screen's quads will hide, where they are at least half opaque. For that it marks them in
  /// the stencil of the world's picture, whose every pixel the viewport shows.
  int DrawWorld(const QuadList& quads, const Mat4& viewProjection, PixelSize viewport, const QuadList& screenQuads,
                PixelSize screen);
  /// The viewport shows the whole screen, at the screen's size. With a part of the screen, in its pixels from the
  /// lower left, only the quads that reach into it are drawn.
  int DrawScreen(const QuadList& quads, PixelSize screen, const GameArea* part = nullptr);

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

  enum class Pass : uint8_t { Cover, World, Screen };

  /// What all quads of one draw call share.
  struct Manner {
    bool operator==(const Manner&) const = default;

    bool testsDepth = false;
    bool isVeil = false;
  };

  static Mat4 ScreenToClip(PixelSize screen);
  /// `viewport` is the size in pixels of what `toClip` maps to the clip space.
  int Draw(std::span<const Quad> quads, const Mat4& toClip, PixelSize viewport, Pass pass);
  void Append(const Quad& quad, const Rect& texels);
  /// Draws what was appended.
  void Flush();

  Program _program;
  /// Draws nothing where a quad is too faint to hide what lies below.
  Program _coverProgram;
  Program _veilProgram;
  Atlas _atlas;
  Buffer _vertexBuffer{Buffer::Kind::Vertices, Buffer::Usage::EveryFrame};
  Buffer _indexBuffer{Buffer::Kind::Indices, Buffer::Usage::EveryFrame};
  VertexArray _vertexArray;
  // Kept for their room, like the vertices: the world's quads that show, where they may show on the screen, the
  // screen's quads that cover some of them, what those hide wholly, and the screen's quads in a part.
  std::vector<Quad> _shown;
  std::vector<Rect> _shownBounds;
  std::vector<Quad> _covering;
  std::vector<Rect> _hiders;
  std::vector<Quad> _inPart;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Manner _manner;
  Pass _pass = Pass::Screen;
  int _drawCalls = 0;
};

}  // namespace host::gl
