#pragma once

#include "engine/core/math.h"

namespace engine {

/// A rectangle along the axes, with y up.
struct Rect {
  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  /// The point that is `fraction` of the way from the lower left corner to the upper right one.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  /// Empty if the two do not overlap.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Rect&) const = default;

  Vec2 min;
  Vec2 max;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// Room along the four edges of a rectangle.
struct Margins {
  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }

  constexpr Vec2 LowerLeft() const { return {left, bottom}; }
  constexpr Vec2 UpperRight() const { return {right, top}; }
  constexpr Vec2 Sum() const { return {left + right, bottom + top}; }
  constexpr bool operator==(const Margins&) const = default;

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

}  // namespace engine
