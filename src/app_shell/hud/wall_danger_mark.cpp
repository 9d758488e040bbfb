#include "app_shell/hud/wall_danger_mark.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app_shell/hud/screen_projection.h"
#include "app_shell/navigation/nav.h"
#include "battle/camera/camera_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/tween/tween.h"

namespace app_shell {
namespace {

/// World units above the ground. Halfway up the wall's inner face, where it will strike the castle, and clear of an
/// enemy wall that stands against its outer face.
constexpr float kHeight = 1.5f;
/// From the wall's middle to its inner face.
constexpr float kInward = 0.5f;

struct Segment {
  Vec2 from;
  Vec2 to;
};

/// Whether any part of the segment lies in the rectangle.
bool IsOnScreen(Segment segment, const Rect& screen) {
  const Vec2 step = segment.to - segment.from;
  // The shares of the way along the segment at which it enters the rectangle and leaves it.
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // How fast the segment closes on either side of the rectangle, and how far inside that side it starts.
    const std::pair<float, float> sides[] = {{-step[axis], segment.from[axis] - screen.min[axis]},
                                             {step[axis], screen.max[axis] - segment.from[axis]}};
    for (const auto [closing, inside] : sides) {
      if (closing == 0) {
        if (inside < 0) return false;
      } else if (closing < 0) {
        enter = std::max(enter, inside / closing);
      } else {
        leave = std::min(leave, inside / closing);
      }
    }
  }
  return enter <= leave;
}

Quat TurnedTowards(Vec2 direction) { return AngleAxis(glm::degrees(std::atan2(direction.y, direction.x)), kForward); }

}  // namespace

void WallDangerMark::Show(const battle::CityWall& wall) {
  if (!IsShown()) {
    Object().SetActive(true);
    Pulse();
  }
  const Camera& camera = *battle::CameraController::MainCamera();
  const RectTransform& area = *Object().Get<RectTransform>();
  const Vec3 face = kHeight * kUp + kInward * wall.Object().Forward();
  const auto onArea = [&](Vec3 point) { return ScreenToArea(area, ProjectToScreen(camera, point + face)); };
  const Vec2 from = onArea(wall.StartSection().Object().Position());
  const Vec2 to = onArea(wall.EndSection().Object().Position());
  const bool isSeen = IsOnScreen({from, to}, {{}, area.Size()});
  // A popup may cover the wall, and the bar then has nothing to lie on: the sign says what it stands for.
  const bool isLabelled = !isSeen || Nav::Popup()->ActiveView();
  _fields.bar->Object().SetActive(isSeen);
  _fields.sign->Object().SetActive(isLabelled);
  _fields.pointer->SetActive(!isSeen);
  if (isSeen) LayBar(from, to);
  if (isLabelled) PlaceSign((from + to) / 2.0f);
}

void WallDangerMark::Hide() {
  _pulse.Renew();
  Object().SetActive(false);
}

void WallDangerMark::Pulse() {
  constexpr float kFaint = 0.55f;
  constexpr float kBright = 1;
  constexpr float kSwell = 1.2f;
  constexpr float kSeconds = 0.35f;
  const Ref<CanvasGroup> group = _fields.barGroup;
  tween::Value(_pulse, kBright, kFaint, kSeconds, [group](float alpha) { group->SetAlpha(alpha); })
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::BackAndForth)
      .OnRealTime();
  SceneObject& sign = _fields.sign->Object();
  sign.SetLocalScale(Vec3(1));
  tween::Scale(_pulse, sign, kSwell, kSeconds)
      .SetEase(Ease::OutFlash)
      .SetLoops(Tween::kForever, Loop::BackAndForth)
      .OnRealTime();
}

void WallDangerMark::LayBar(Vec2 from, Vec2 to) const {
  RectTransform& bar = *_fields.bar;
  const float height = bar.Size().y;
  bar.SetAnchoredPosition((from + to) / 2.0f);
  // Its round ends stand out beyond the corner towers.
  bar.SetSize({glm::distance(from, to) + height, height});
  bar.Object().SetLocalRotation(TurnedTowards(to - from));
}

void WallDangerMark::PlaceSign(Vec2 wallMiddle) const {
  const Vec2 size = Object().Get<RectTransform>()->Size();
  const Margins& edge = _fields.edge;
  const Vec2 place = glm::clamp(wallMiddle, edge.LowerLeft(), size - edge.UpperRight());
  _fields.sign->SetAnchoredPosition(place);
  _fields.pointer->SetLocalRotation(TurnedTowards(wallMiddle - place));
}

}  // namespace app_shell
