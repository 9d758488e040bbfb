#include "app_shell/tutorial/steps/base_tutorial.h"

#include <algorithm>

#include "app_shell/panels/in_game_panel.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "app_shell/tutorial/text_places.h"
#include "battle/camera/camera_controller.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace app_shell {

void BaseTutorial::Initialize(TutorialLevelBehaviour& level, Action onComplete) {
  _tutorialLevel = level;
  _camera = battle::CameraController::CurrentCamera()->Object();
  _completeAction = std::move(onComplete);
}

void BaseTutorial::Play() { RunAside(ExecuteAndComplete()); }

Routine BaseTutorial::ExecuteAndComplete() {
  co_await Execute();
  co_await Until([this] { return !_switchingOff.IsRunning(); });
  std::exchange(_completeAction, {})();
}

void BaseTutorial::Dispose() {
  StopHint();
  HideArrow();
  _running.Renew();
}

Wait BaseTutorial::ForEver() {
  return Until([] { return false; });
}

battle::UnitSpawnController& BaseTutorial::Spawner() const { return *Player().Castle()->CastleSpawner(); }

void BaseTutorial::ToggleCollector(bool toggle) {
  _switchingOff.Stop();
  if (toggle) {
    Player().Collector()->Enable();
  } else {
    _switchingOff = RunAside(SwitchOffOnceDropped());
  }
}

Routine BaseTutorial::SwitchOffOnceDropped() const {
  // Switched off, the hand would drop what it holds where the finger happens to be.
  co_await Until([this] { return !Player().HasCollectedUnits(); });
  Player().Collector()->Disable();
}

void BaseTutorial::Strengthen(Ref<battle::CityWall> wall, Ref<battle::PusherBehaviour> pusher, int count) {
  constexpr float kPushPower = 20;
  if (!wall || !pusher) return;
  pusher->SetTutorialPushPower(kPushPower);
  for (int listed = 0; listed < count; ++listed) wall->IncreasePusherPower(*pusher);
}

void BaseTutorial::SetKingSpeech(std::string text) const {
  std::ranges::replace(text, '#', '\n');
  Player().Castle()->King()->SetTextBubble(text);
}

void BaseTutorial::ShowInfo(std::string_view text, float stayDuration) const {
  const Ref<InGamePanel> panel = InGamePanel::Active();
  if (!panel || !_fields.hasInfoText) return;
  panel->ShowInfo(text, {}, {}, false, stayDuration);
  SuccessWordsElement& banner = panel->Banner();
  const std::optional<Span> field = FieldOnScreen(Player());
  const std::optional<float> height = field ? BannerHeight(*field, RoomOnScreen(), banner.TextHeight()) : std::nullopt;
  if (height) banner.PlaceAt(*height);
}

void BaseTutorial::HideInfo() {
  if (const Ref<InGamePanel> panel = InGamePanel::Active()) panel->HideInfo();
}

void BaseTutorial::ShowArrow(Vec3 point) const {
  // In canvas units.
  constexpr float kHeight = 200;
  constexpr float kBounce = 100;
  constexpr float kSeconds = 0.5f;
  if (!_fields.arrow) return;
  const auto place = [this, point](float height) {
    _fields.arrow->SetPosition(Vec3(ScreenPointOf(point), 0) + kUp * height * Canvas::ScreenScale());
  };
  place(kHeight);
  _fields.arrow->SetActive(true);
  tween::Value(_running, kHeight, kHeight + kBounce, kSeconds, place)
      .SetLoops(Tween::kForever, Loop::BackAndForth)
      .SetTarget(_fields.arrow);
}

void BaseTutorial::HideArrow() const {
  if (!_fields.arrow) return;
  tween::Kill(_fields.arrow);
  _fields.arrow->SetActive(false);
}

RoutineHandle BaseTutorial::ShowHint(Hint hint) {
  StopHint();
  _hint = RunAside(PlayHint(std::move(hint)));
  return _hint;
}

Routine BaseTutorial::PlayHint(Hint hint) {
  const Ref<TutorialController> overlay = TutorialController::Instance();
  co_await Until([overlay] { return !overlay->ActiveTutorial(); });
  overlay->Play(hint.type, {_running, [this] { _isHintShowing = false; }}, hint.caption, 1, hint.yPos);
  _isHintShowing = static_cast<bool>(overlay->ActiveTutorial());
  while (_isHintShowing) {
    TutorialBase& view = *overlay->ActiveTutorial();
    if (hint.captionAim) {
      view.MoveCaptionTo(hint.captionAim());
    } else {
      KeepClearOfField(view);
    }
    if (hint.aim) view.PointAt(hint.aim());
    co_await NextFrame();
  }
}

void BaseTutorial::KeepClearOfField(const TutorialBase& view) const {
  const std::optional<Span> field = FieldOnScreen(Player());
  if (!field) return;
  const Vec2 middle(view.Text().Object().Position());
  const Rect caption = view.CaptionRect();
  const Span extent{caption.min.y - middle.y, caption.max.y - middle.y};
  if (const std::optional<float> height = CaptionHeight(*field, RoomOnScreen(), extent)) {
    view.MoveCaptionTo({middle.x, *height});
  }
}

void BaseTutorial::StopHint() {
  _hint.Stop();
  if (std::exchange(_isHintShowing, false)) TutorialController::Instance()->StopActiveTutorial();
}

Routine BaseTutorial::HintLoop(Hint hint) {
  constexpr float kSeconds = 2;
  for (;;) {
    ShowHint(hint);
    co_await Seconds(kSeconds);
    StopHint();
    co_await Seconds(kSeconds);
  }
}

Routine BaseTutorial::GlideCamera(Vec3 position, float seconds) const {
  const Tween glide = tween::Move(_running, _camera, position, seconds);
  co_await Until([glide] { return !glide.IsActive(); });
}

Routine BaseTutorial::GlideAndTurnCamera(Ref<SceneObject> point) const {
  tween::Rotate(_running, _camera, point->Rotation(), kFlight);
  co_await GlideCamera(point->Position());
}

}  // namespace app_shell
