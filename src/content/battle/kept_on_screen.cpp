#include "content/battle/kept_on_screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

// In canvas units.
constexpr float kEdge = 8;
constexpr float kTopRow = 140;  // The counters and the clock.
constexpr float kGap = 14;      // Between labels that keep apart: their pills must read as two.

/// How far `inner` must move along one axis to lie inside `outer`; centred if it is too large for that.
float Shift(float innerMin, float innerMax, float outerMin, float outerMax) {
  if (innerMax - innerMin > outerMax - outerMin) return (outerMin + outerMax - innerMin - innerMax) / 2;
  if (innerMin < outerMin) return outerMin - innerMin;
  if (innerMax > outerMax) return outerMax - innerMax;
  return 0;
}

Vec2 Shift(const Rect& inner, const Rect& outer) {
  return {Shift(inner.min.x, inner.max.x, outer.min.x, outer.max.x),
          Shift(inner.min.y, inner.max.y, outer.min.y, outer.max.y)};
}

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// Parts two rectangles along the axis on which they overlap less, with the gap; `b` goes up that axis if its middle
/// lies higher, or level. Each goes half the way, unless the room's edge stops it and the other goes further.
/// Whether they were too near.
bool Part(Rect& a, Rect& b, const Rect& room, float gap) {
  constexpr float kNear = 0.01f;  // Near enough, in the units of the rectangles.
  const Vec2 ahead = glm::step(a.Center(), b.Center());
  const Vec2 need = glm::mix(b.max + gap - a.min, a.max + gap - b.min, ahead);
  if (need.x <= kNear || need.y <= kNear) return false;
  const int axis = need.x < need.y ? 0 : 1;
  const bool isUp = ahead[axis] > 0;
  // How far each can go its way before it meets the room's edge.
  const float aRoom = std::max(isUp ? a.min[axis] - room.min[axis] : room.max[axis] - a.max[axis], 0.0f);
  const float bRoom = std::max(isUp ? room.max[axis] - b.max[axis] : b.min[axis] - room.min[axis], 0.0f);
  const float bWay = std::min(std::max(need[axis] / 2, need[axis] - aRoom), bRoom);
  const float aWay = std::min(need[axis] - bWay, aRoom);
  const float sign = isUp ? 1.0f : -1.0f;
  a.min[axis] -= sign * aWay;
  a.max[axis] -= sign * aWay;
  b.min[axis] += sign * bWay;
  b.max[axis] += sign * bWay;
  return aWay + bWay > 0;
}

}  // namespace

void KeepApart(std::span<Rect> rectangles, const Rect& room, float gap) {
  // One that makes way may come near a third; a row of them settles by halves.
  constexpr int kMostRounds = 16;
  for (int round = 0; round < kMostRounds; ++round) {
    bool isSettled = true;
    for (size_t first = 0; first < rectangles.size(); ++first) {
      for (size_t second = first + 1; second < rectangles.size(); ++second) {
        if (Part(rectangles[first], rectangles[second], room, gap)) isSettled = false;
      }
    }
    if (isSettled) return;
  }
}

void KeptOnScreen::Awake() { _place = Object().LocalPosition(); }

void KeptOnScreen::OnEnable() { ClassState<Registry>().labels.emplace_back(this); }

void KeptOnScreen::OnDisable() { std::erase(ClassState<Registry>().labels, this); }

void KeptOnScreen::LateUpdate() { PlaceAll(); }

void KeptOnScreen::PlaceAll() {
  Registry& registry = ClassState<Registry>();
  if (std::exchange(registry.placedFrame, Time::FrameCount()) == Time::FrameCount()) return;
  std::erase(registry.labels, nullptr);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    for (const Ref<KeptOnScreen>& label : registry.labels) label->Object().SetLocalPosition(label->_place);
    return;
  }
  const View view = camera->CurrentView();
  const Vec2 screen(camera->PixelSize());
  const float scale = Canvas::ScreenScale();
  const Rect room{-screen / 2.0f + kEdge * scale, screen / 2.0f - Vec2(kEdge, kTopRow) * scale};

  // By index: a label that is moved may have others enabled or disabled.
  for (size_t index = 0; index < registry.labels.size(); ++index) {
    KeptOnScreen& label = *registry.labels[index];
    std::optional<Sight> sight = label.SightIn(view, screen);
    if (!sight) continue;
    sight->shown = Moved(sight->put, Shift(sight->put, room));
    registry.sights.push_back(*sight);
    if (label._fields.keepsApart) registry.apart.push_back(sight->shown);
  }
  KeepApart(registry.apart, room, kGap * scale);

  auto apart = registry.apart.begin();
  for (Sight& sight : registry.sights) {
    if (sight.label->_fields.keepsApart) sight.shown = *apart++;
    const Vec2 shift = sight.shown.min - sight.put.min;
    if (shift == Vec2(0)) continue;
    sight.label->Object().SetPosition(view.position + view.rotation * (sight.local + Vec3(shift / sight.perUnit, 0)));
  }
  registry.sights.clear();
  registry.apart.clear();
}

std::optional<KeptOnScreen::Sight> KeptOnScreen::SightIn(const View& view, Vec2 screen) {
  Object().SetLocalPosition(_place);
  const Vec3 local = view.ToLocal(Object().Position());
  if (local.z <= view.nearDepth) return std::nullopt;

  // Pixels from the middle of the screen, and pixels for each world unit at the canvas's depth.
  const Vec2 middle = Vec2(local) / (Vec2(local.z) * view.spread) * screen / 2.0f;
  const float perUnit = screen.x / (2 * view.spread.x * local.z);
  const float perCanvasUnit = Object().World().scale.x * perUnit;
  const Rect put{middle + _fields.shown.min * perCanvasUnit, middle + _fields.shown.max * perCanvasUnit};
  // One that is wholly off the screen belongs to something out of sight, and stays there.
  if (put.Intersection(Rect::Around({}, screen)).IsEmpty()) return std::nullopt;
  return Sight{.label = this, .local = local, .perUnit = perUnit, .put = put, .shown = put};
}

}  // namespace content
