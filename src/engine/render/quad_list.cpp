/*
 * Turns rectangles, nine-sliced sprites, triangles and glyphs into quads in the list's
 * coordinates. Shapes are first laid out in the widget's own plane, and `Add` then transforms
 * them, copies the space's clip and depth setting, and drops what is transparent or clipped away.
 * Quads are appended in call order, which is the order from back to front.
 */
#include "engine/render/quad_list.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

std::array<QuadCorner, 4> CornersOf(const Rect& rect, const Rect& uv) {
  const auto corner = [&](Vec2 fraction) {
    return QuadCorner{Vec3(glm::mix(rect.min, rect.max, fraction), 0), glm::mix(uv.min, uv.max, fraction)};
  };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

// The larger axis wins, so a stretched sprite is fine enough both ways: a 100 by 100 sprite over
// 200 by 100 gives 2. `uv` may run backwards to mirror the sprite, hence the `abs`.
float ScaleOf(const Sprite* sprite, const Rect& rect, const Rect& uv) {
  if (sprite == nullptr) return 0;
  const Vec2 scale = rect.Size() / (glm::abs(uv.Size()) * sprite->Size());
  return std::max(scale.x, scale.y);
}

// Tests the bounding box of the corners, so a turned quad may be kept though only its box touches
// the clip.
bool IsClippedAway(const Quad& quad) {
  if (!quad.clip) return false;
  Rect bounds{quad.corners[0].position, quad.corners[0].position};
  for (const QuadCorner& corner : quad.corners) {
    bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
  }
  return bounds.Intersection(*quad.clip).IsEmpty();
}

/// The four cuts through a nine-sliced rectangle, each as its x and its y.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 before, Vec2 after) {
  return {rect.min, rect.min + before, rect.max - after, rect.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, size_t column, size_t row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void QuadList::AddRect(const QuadSpace& space, const Rect& rect, Color color, const Sprite* sprite, const Rect& uv) {
  AddPiece(space, rect, uv, {.color = color, .sprite = sprite, .spriteScale = ScaleOf(sprite, rect, uv)});
}

void QuadList::AddSliced(const QuadSpace& space, const Rect& rect, Color color, const Sprite& sprite,
                         float borderScale) {
  // Has to come before the division below: with a positive size, a border of 0 gives infinity,
  // which simply drops out of the minimum.
  if (rect.IsEmpty()) return;
  const Vec2 before = sprite.Border().LowerLeft();
  const Vec2 after = sprite.Border().UpperRight();
  // One scale for both axes keeps round corners round.
  const Vec2 room = rect.Size() / (before + after);
  // With borders of 20 and 20 in a width of 30, the room is 0.75: each border shrinks to 15 and
  // the middle column, left without width, is dropped by `AddPiece`.
  const float scale = std::min({borderScale, room.x, room.y});

  const auto cuts = Cuts(rect, before * scale, after * scale);
  const auto uvCuts = Cuts(kUnitRect, before / sprite.Size(), after / sprite.Size());
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      AddPiece(space, Slice(cuts, column, row), Slice(uvCuts, column, row),
               {.color = color, .sprite = &sprite, .spriteScale = scale});
    }
  }
}

void QuadList::AddTriangle(const QuadSpace& space, const Rect& rect, Color color, const Sprite* sprite,
                           const std::array<Vec2, 3>& corners) {
  if (rect.IsEmpty()) return;
  const auto corner = [&](size_t index) { return QuadCorner{Vec3(rect.At(corners[index]), 0), corners[index]}; };
  Add(space, {.corners = {corner(0), corner(1), corner(2), corner(2)},
              .color = color,
              .sprite = sprite,
              .spriteScale = ScaleOf(sprite, rect, kUnitRect)});
}

void QuadList::AddGlyph(const QuadSpace& space, const Rect& rect, Color color, GlyphShape shape) {
  AddPiece(space, rect, kUnitRect, {.color = color, .shape = shape});
}

void QuadList::AddPiece(const QuadSpace& space, const Rect& rect, const Rect& uv, Quad quad) {
  if (rect.IsEmpty()) return;
  quad.corners = CornersOf(rect, uv);
  Add(space, quad);
}

void QuadList::Add(const QuadSpace& space, Quad quad) {
  if (quad.color.a <= 0) return;
  for (QuadCorner& corner : quad.corners) corner.position = space.transform * Vec4(corner.position, 1);
  // The lengths of the transformed x and y axes carry the scale from the widget's units to the
  // list's. Without a sprite it stays 0.
  quad.spriteScale *= std::max(glm::length(space.transform[0]), glm::length(space.transform[1]));
  quad.clip = space.clip;
  quad.isDepthTested = space.isDepthTested;
  // Only now are the corners in the same coordinates as the clip.
  if (!IsClippedAway(quad)) _quads.push_back(quad);
}

}  // namespace engine
