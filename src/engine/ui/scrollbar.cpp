/*
 * Mirrors a scroll view's progress in the handle's anchors, and turns drags along the track back
 * into progress. A drag does not move the handle itself: it sets the view's progress, and the next
 * `Arrange` brings the handle after it.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scrollbar::Arrange() {
  const float visibleShare = _fields.view->VisibleShare();
  // Only a change of the share overwrites the size, so one given to `SetSize` lasts until then.
  if (std::exchange(_lastVisibleShare, visibleShare) != visibleShare) _size = visibleShare;

  const float start = _fields.view->Progress() * (1 - HandleShare());
  const float end = start + HandleShare();
  // Anchors count from the bottom, progress from the top: a start of 0.2 and an end of 0.4 become
  // 0.6 to 0.8.
  _fields.handle->SetPlacement(IsVertical() ? Placement{.anchorMin = {0, 1 - end}, .anchorMax = {1, 1 - start}}
                                            : Placement{.anchorMin = {start, 0}, .anchorMax = {end, 1}});
}

void Scrollbar::OnDragPossible(const PointerEvent& event) {
  _heldAt = PlaceOnTrack(event.position) - _fields.view->Progress() * (1 - HandleShare());
  if (_heldAt >= 0 && _heldAt <= HandleShare()) return;
  // Beside the handle: it comes to the finger.
  _heldAt = HandleShare() / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  _fields.view->SetProgress(InverseLerp(0, 1 - HandleShare(), PlaceOnTrack(event.position) - _heldAt));
}

void Scrollbar::OnAttached() {
  Widget::OnAttached();
  KeepArranged();
}

float Scrollbar::HandleShare() const {
  constexpr float kShortestHandle = 72;
  const Vec2 track = Rectangle().Size();
  // A track of 720 gives at least 0.1. The inner maximum keeps that minimum from exceeding 1 on a
  // very short track.
  return std::max(_size, kShortestHandle / std::max(IsVertical() ? track.y : track.x, kShortestHandle));
}

float Scrollbar::PlaceOnTrack(Vec2 screenPoint) const {
  const Rect track = Rectangle().LocalRect();
  const Vec2 point = Rectangle().ScreenToLocal(screenPoint);
  return IsVertical() ? InverseLerp(track.max.y, track.min.y, point.y) : InverseLerp(track.min.x, track.max.x, point.x);
}

}  // namespace engine
