#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine {

/// A track whose handle shows where a scroll view is, and moves it when dragged.
class Scrollbar final : public Widget, public DragHandler {
 public:
  struct Fields {
    Ref<ScrollView> view;
    /// A direct child, which the scrollbar places.
    Ref<RectTransform> handle;
  };

  explicit Scrollbar(Fields fields) : _fields(fields) {}

  /// The handle's share of the track. It follows the view's visible share whenever that changes. However small it
  /// is, the handle stays large enough to take hold of.
  float Size() const { return _size; }
  void SetSize(float size) { _size = Clamp01(size); }

  bool CatchesPointer() const override { return true; }
  void Arrange() override;

  void OnDragPossible(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnAttached() override;

  bool IsVertical() const { return _fields.view->ScrollOrientation() == Orientation::Vertical; }
  float HandleShare() const;
  /// From 0 at the track's top or left end to 1 at its other.
  float PlaceOnTrack(Vec2 screenPoint) const;

  Fields _fields;
  float _size = 1;
  float _lastVisibleShare = 1;
  /// From the handle's start to the finger, as a share of the track.
  float _heldAt = 0;
};

}  // namespace engine
