#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Widget;

/// Points of a rectangle, as fractions of its size from its lower left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where an element lies in its parent's rectangle.
struct Placement {
  /// Of a fixed size, with its centre `position` away from a point of the parent.
  static Placement At(Vec2 anchor, Vec2 position, Vec2 size);
  /// Filling the parent but for the margins.
  static Placement Stretched(Margins margins = {});

  /// The corners of the anchor box, as fractions of the parent. Where they differ, the element stretches with it.
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  /// The point of the element at which its object stands, and about which it turns and scales.
  Vec2 pivot = anchor::kCenter;
  /// Of the pivot, from the same point of the anchor box.
  Vec2 position{};
  /// How much larger than the anchor box the element is.
  Vec2 sizeDelta{};
};

/// Gives an object a rectangle in its x-y plane, anchored to its parent's. Lengths are in canvas units.
///
/// The anchored position and the object's own position are two views of one thing, and either may be written.
/// All of it holds at once, on inactive objects too.
class RectTransform final : public Component {
 public:
  using Fields = Placement;

  explicit RectTransform(Placement placement) : _placement(placement) {}

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return _size; }
  /// Sets the size delta that gives this size in the parent as it is now.
  void SetSize(Vec2 size);

  Vec2 Pivot() const { return _placement.pivot; }
  Placement GetPlacement() const;
  void SetPlacement(const Placement& placement);

  /// In the object's own space.
  Rect LocalRect() const { return {-_placement.pivot * _size, (1.0f - _placement.pivot) * _size}; }
  /// The upright box around the element in pixels, for one on a screen canvas.
  Rect ScreenRect() const;
  /// Where a pixel lies in the object's own space.
  Vec2 ScreenToLocal(Vec2 point) const;
  /// Never while the element is scaled to nothing.
  bool Covers(Vec2 screenPoint) const;

  /// The widgets of the same object, in the order in which they were added.
  std::span<Widget* const> Widgets() const { return _widgets; }

 private:
  friend class Widget;

  void OnAttached() override;
  void OnParentChanged(Keep kept) override;

  /// Empty under an object that has none.
  Rect ParentRect() const;
  void Place(Vec2 anchoredPosition);

  /// Its position is out of date once the object has been moved from `_placedAt`.
  Placement _placement;
  Vec2 _placedAt{};
  /// The local position at which the anchored position is zero.
  Vec2 _origin{};
  Vec2 _size{};
  /// Components of one object die together.
  std::vector<Widget*> _widgets;
};

/// A new last child with a rectangle.
SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement = Placement::Stretched());

}  // namespace engine
