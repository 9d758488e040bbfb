/*
 * Draws a sprite or a plain colour as one rectangle, a sliced one or a fan of triangles, depending
 * on the mode. The fill amount is kept within 0 to 1 when set, and the drawing code relies on
 * that.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/quad_list.h"

namespace engine {
namespace {

Rect FitInside(const Rect& rect, Vec2 shape) {
  // A 200 x 100 shape in a 100 x 100 rectangle has ratios 0.5 and 1; the smaller gives 100 x 50.
  const Vec2 ratio = rect.Size() / shape;
  return Rect::Around(rect.Center(), shape * std::min(ratio.x, ratio.y));
}

/// Where a clock hand that has made that share of a turn leaves the unit square.
Vec2 RimPoint(float turns) {
  // Sine for x and cosine for y make 0 point up and larger shares go clockwise.
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 hand{std::sin(angle), std::cos(angle)};
  // Dividing by the larger component stretches the hand to the edge: at 1/8 turn both are about
  // 0.71, which gives the corner.
  return anchor::kCenter + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Image::Image(Fields fields)
    : Graphic(fields.color, fields.catchesPointer),
      _sprite(std::move(fields.sprite)),
      _mode(fields.mode),
      _fillAmount(Clamp01(fields.fillAmount)),
      _borderScale(fields.borderScale) {}

void Image::Paint(QuadList& quads, const QuadSpace& space, Color color) const {
  if (_mode == ImageMode::FilledRadial) return PaintPie(quads, space, color);

  Rect rect = Rectangle().LocalRect();
  Rect part = kUnitRect;
  if (_mode == ImageMode::KeepAspect && _sprite) rect = FitInside(rect, _sprite->Size());
  if (_mode == ImageMode::FilledHorizontal) {
    part.max.x = _fillAmount;
    // At 0.25 a rectangle 200 wide becomes 50 wide and shows the left quarter of the sprite. The
    // sliced call below does not take `part`, so there the whole sprite is squeezed into the 50.
    rect.max = rect.At(part.max);
  }
  if (HasBorder() && (_mode == ImageMode::Sliced || _mode == ImageMode::FilledHorizontal)) {
    quads.AddSliced(space, rect, color, *_sprite, _borderScale);
  } else {
    quads.AddRect(space, rect, color, _sprite.get(), part);
  }
}

void Image::PaintPie(QuadList& quads, const QuadSpace& space, Color color) const {
  // No wedge reaches round a corner of the rectangle.
  constexpr float kWedge = 1.0f / 8;
  const Rect rect = Rectangle().LocalRect();
  // A fill amount of 0.3 gives ceil(2.4) = 3 wedges, the last one from 0.25 to 0.3; 0 gives none.
  const int wedges = SaturatingCast(std::ceil(_fillAmount / kWedge));
  for (int wedge = 0; wedge < wedges; ++wedge) {
    const float from = static_cast<float>(wedge) * kWedge;
    const float to = std::min(from + kWedge, _fillAmount);
    quads.AddTriangle(space, rect, color, _sprite.get(), {anchor::kCenter, RimPoint(from), RimPoint(to)});
  }
}

}  // namespace engine
