#pragma once

#include <optional>

#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

/// A window on a longer content, which a finger or the wheel slides along one axis. The content glides on when it is
/// let go, and springs back from beyond its ends. A `RectMask` on the same object hides what lies outside.
///
/// The content's position is all the state there is: game code may move or resize it at any time.
class ScrollView final : public Widget, public DragHandler {
 public:
  struct Fields {
    /// A direct child.
    Ref<RectTransform> content;
    Orientation orientation = Orientation::Vertical;
  };

  explicit ScrollView(Fields fields) : _fields(fields) {}

  Orientation ScrollOrientation() const { return _fields.orientation; }
  /// From 0 with the content's top or left end in view to 1 with its other end.
  float Progress() const;
  /// Jumps there and stops.
  void SetProgress(float progress);
  /// How much of the content fits into the window, up to 1.
  float VisibleShare() const;

  /// Positive notches go towards the start.
  void TurnWheel(float notches);

  bool CatchesPointer() const override { return true; }
  /// A finger that stops a fast glide does not press the button that happens to pass.
  bool WantsWholeTouch() const override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// The finger that holds the content.
  struct Grip {
    int pointerId = 0;
    /// The finger's place plus the offset, which a drag keeps constant.
    float heldAt = 0;
    float lastOffset = 0;
  };

  void OnDisable() override;
  void Update() override;
  void MeasureVelocity(Grip& grip, float seconds);
  void Glide(float seconds);

  // Lengths run from the content's start to its end, in canvas units.

  float Along(Vec2 vector) const { return _fields.orientation == Orientation::Vertical ? -vector.y : vector.x; }
  float Length(const RectTransform& rectangle) const { return rectangle.Size()[static_cast<int>(_fields.orientation)]; }
  float Range() const;
  /// How much of the content has passed the window's start.
  float Offset() const;
  void SetOffset(float offset);

  Fields _fields;
  std::optional<Grip> _grip;
  /// Of the offset, per second of real time.
  float _velocity = 0;
};

}  // namespace engine
