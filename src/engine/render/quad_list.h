#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Sprite;

struct QuadCorner {
  Vec3 position;
  /// The place in the sprite or the glyph's box, from (0, 0) at its lower left to (1, 1).
  Vec2 uv;
};

/// One glyph of the `Font`, drawn from its distance field.
struct GlyphShape {
  int glyph = 0;
  /// How far beyond the glyph's true edge the shape reaches, in ems: this makes outlines and bold text.
  float growth = 0;
};

/// A flat convex piece of one colour, of a tinted sprite or of a glyph. A triangle repeats its last corner.
struct Quad {
  /// In order around it; both faces show.
  std::array<QuadCorner, 4> corners;
  Color color = kWhite;
  /// Must outlive the frame, as a loaded sprite does.
  const Sprite* sprite = nullptr;
  /// How many of the list's units a unit of the sprite takes up, which decides how finely it is rasterised.
  float spriteScale = 0;
  std::optional<GlyphShape> shape;
  /// What lies outside it, by x and y, is not drawn.
  std::optional<Rect> clip;
  /// In the world: whether things in front hide it.
  bool isDepthTested = true;
};

/// Where flat drawing goes: what all quads of one widget share.
struct QuadSpace {
  /// From the widget's own plane (x right, y up) to the list's coordinates.
  Mat4 transform;
  /// In the list's coordinates.
  std::optional<Rect> clip;
  bool isDepthTested = true;
};

/// The flat things of one frame, from back to front: in world units, or in screen pixels from the lower left.
/// What cannot show (no alpha, no area, wholly clipped) is left out.
class QuadList {
 public:
  /// Keeps the memory, so that a steady frame allocates nothing.
  void Clear() { _quads.clear(); }

  /// The part `uv` of the sprite, stretched over the rectangle; plain colour without a sprite.
  void AddRect(const QuadSpace& space, const Rect& rect, Color color, const Sprite* sprite = nullptr,
               const Rect& uv = kUnitRect);
  /// The sprite with its border at `borderScale` times its own size, or smaller where the rectangle has no room.
  void AddSliced(const QuadSpace& space, const Rect& rect, Color color, const Sprite& sprite, float borderScale = 1);
  /// A triangle out of what `AddRect` would draw; `corners` run from (0, 0) to (1, 1) over the rectangle.
  void AddTriangle(const QuadSpace& space, const Rect& rect, Color color, const Sprite* sprite,
                   const std::array<Vec2, 3>& corners);
  /// `rect` is the glyph's box.
  void AddGlyph(const QuadSpace& space, const Rect& rect, Color color, GlyphShape shape);

  std::span<const Quad> Quads() const { return _quads; }

 private:
  void AddPiece(const QuadSpace& space, const Rect& rect, const Rect& uv, Quad quad);
  /// Takes a quad whose corners are still in the widget's plane.
  void Add(const QuadSpace& space, Quad quad);

  std::vector<Quad> _quads;
};

}  // namespace engine
