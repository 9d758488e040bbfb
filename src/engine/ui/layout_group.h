#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A direction of the screen. Its value is the index of that component in a `Vec2`.
enum class Orientation { Horizontal, Vertical };

/// Lines up the active children of its object, from the left or from the top, each at its own size and whatever its
/// scale. Disabled, it leaves them where they are and free to move.
class LayoutGroup final : public Widget {
 public:
  struct Fields {
    Orientation orientation = Orientation::Vertical;
    float spacing = 0;
    Margins padding{};
    /// The point of the group's rectangle towards which the children gather.
    Vec2 alignment = anchor::kCenter;
    /// Makes each child as wide as a column, or as high as a row.
    bool stretchesChildren = false;
    /// The group takes the width or height of what it holds.
    bool fitsWidth = false;
    bool fitsHeight = false;
  };

  explicit LayoutGroup(Fields fields) : _fields(fields) {}

  void Restyle(Appearance& appearance) const override { appearance.childrenAreCells = true; }
  /// Call it to read the places in the frame in which the children changed.
  void Arrange() override;

 private:
  void OnAttached() override;

  int Along() const { return static_cast<int>(_fields.orientation); }
  int Across() const { return 1 - Along(); }

  Rect InnerRect() const;
  /// Sizes the children, and returns the room that they need together.
  Vec2 MeasureChildren();
  void PlaceChildren(Vec2 needed);

  Fields _fields;
};

}  // namespace engine
