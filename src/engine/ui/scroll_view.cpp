/*
 * Scrolls by moving the content, and measures the offset afresh from its position whenever it is
 * needed. While a finger holds the content, `OnDrag` sets the offset and `Update` only measures
 * the velocity; once it lets go, `Update` glides on with that velocity. Offsets from 0 to
 * `Range()` are regular; beyond them a drag meets growing resistance and a glide is pulled back.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kBraking = 30;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;

constexpr float kFastGlide = 300;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kDistancePerNotch = 200;
/// The furthest that the content can be pulled beyond an end.
constexpr float kMostStretch = 220;

// Near an end the content follows at half the finger's pace, and it approaches the limit without
// reaching it: a pull of 440 gives 110.
float Stretch(float pull) { return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch); }

float PullFor(float stretch) {
  // The inverse of `Stretch`, which turns 110 back into 440. The clamp keeps the divisor above
  // zero, since no finite pull gives the full stretch.
  constexpr float kLimit = 0.95f * kMostStretch;
  stretch = std::clamp(stretch, -kLimit, kLimit);
  return stretch * 2 * kMostStretch / (kMostStretch - std::abs(stretch));
}

}  // namespace

float ScrollView::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::SetProgress(float progress) {
  _velocity = 0;
  SetOffset(Clamp01(progress) * Range());
}

float ScrollView::VisibleShare() const { return Range() > 0 ? Length(Rectangle()) / Length(*_fields.content) : 1.0f; }

void ScrollView::TurnWheel(float notches) {
  if (_grip) return;
  // Positive notches lower the offset, so equal signs mean a turn against the glide, which stops
  // it first.
  if (_velocity * notches > 0) _velocity = 0;
  // A glide covers its speed over the friction; this one comes to rest no further than the end.
  const float target = Offset() + _velocity / kFriction - notches * kDistancePerNotch;
  // From rest at 0, one notch of -1 aims at 200 and starts at 700 per second. What is left of a
  // glide is part of the target, so quick notches add up.
  _velocity = (std::clamp(target, 0.0f, Range()) - Offset()) * kFriction;
}

bool ScrollView::WantsWholeTouch() const { return std::abs(_velocity) > kFastGlide; }

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_grip) return;
  const float offset = Offset();
  const float within = std::clamp(offset, 0.0f, Range());
  // Where the finger was before this event's movement, so that the first step of the drag is not
  // lost.
  const float finger = Along(Rectangle().ScreenToLocal(event.position - event.delta));
  // The damped stretch is turned back into a pull, or content caught beyond an end would jump at
  // the next `OnDrag`.
  _grip = {.pointerId = event.pointerId, .heldAt = finger + within + PullFor(offset - within), .lastOffset = offset};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_grip || _grip->pointerId != event.pointerId) return;
  const float wanted = _grip->heldAt - Along(Rectangle().ScreenToLocal(event.position));
  const float within = std::clamp(wanted, 0.0f, Range());
  SetOffset(within + Stretch(wanted - within));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_grip && _grip->pointerId == event.pointerId) _grip.reset();
}

void ScrollView::OnDisable() {
  _grip.reset();
  _velocity = 0;
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  // `MeasureVelocity` divides by this.
  if (seconds <= 0) return;
  _grip ? MeasureVelocity(*_grip, seconds) : Glide(seconds);
}

void ScrollView::MeasureVelocity(Grip& grip, float seconds) {
  const float offset = Offset();
  // Smooths over uneven frames by elapsed time: after 0.02 seconds about 61% of the old velocity
  // remains. A finger that rests before letting go thus leaves little to glide on.
  _velocity = Lerp((offset - grip.lastOffset) / seconds, _velocity, std::exp(-kVelocityMemory * seconds));
  grip.lastOffset = offset;
}

void ScrollView::Glide(float seconds) {
  float offset = Offset();
  const bool isBeyond = std::abs(offset - std::clamp(offset, 0.0f, Range())) > kRestingDistance / 2;
  if (_velocity == 0 && !isBeyond) return;

  const float rate = isBeyond ? kBraking : kFriction;
  const float kept = std::exp(-rate * seconds);
  // The exact distance under exponential decay, so the glide hardly depends on the frame rate.
  offset += _velocity * (1 - kept) / rate;
  // Decay alone would not reach zero, and the early return above would not be taken.
  _velocity = std::abs(_velocity) > kRestingSpeed ? _velocity * kept : 0.0f;

  const float within = std::clamp(offset, 0.0f, Range());
  const float stretch = std::clamp(offset - within, -kMostStretch, kMostStretch) * std::exp(-kSpring * seconds);
  SetOffset(std::abs(stretch) > kRestingDistance ? within + stretch : within);
}

float ScrollView::Range() const { return std::max(0.0f, Length(*_fields.content) - Length(Rectangle())); }

float ScrollView::Offset() const {
  const RectTransform& content = *_fields.content;
  const Vec2 contentStart = Vec2(content.Object().LocalPosition()) + content.LocalRect().At(anchor::kTopLeft);
  // Both corners are in the window's space, as the content is its direct child. Vertical content
  // moved up by 30 gives an offset of 30.
  return Along(Rectangle().LocalRect().At(anchor::kTopLeft) - contentStart);
}

void ScrollView::SetOffset(float offset) {
  const float step = offset - Offset();
  const Vec2 movement = _fields.orientation == Orientation::Vertical ? Vec2(0, step) : Vec2(-step, 0);
  _fields.content->SetAnchoredPosition(_fields.content->AnchoredPosition() + movement);
}

}  // namespace engine
