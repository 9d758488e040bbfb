/*
 * Runs a step as a routine and ties what it starts to one scope. Initialize has to come before
 * Play, since it sets the level, the camera and the completion action that the other methods rely
 * on. Side routines, tweens and hints live in `_running`, which Dispose renews. A step holds one
 * hint at a time, and `_isHintShowing` tells whether the overlay's view is this step's to stop.
 */
#include "app_shell/tutorial/steps/base_tutorial.h"

#include <algorithm>

#include "app_shell/hud/success_words_element.h"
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
namespace {

// Canvas units above what the arrow points at.
constexpr float kArrowHeight = 200;
constexpr float kArrowBounce = 100;

}  // namespace

void BaseTutorial::Initialize(TutorialLevelBehaviour& level, Action onComplete) {
  _tutorialLevel = level;
  _camera = battle::CameraController::CurrentCamera()->Object();
  _completeAction = std::move(onComplete);
}

void BaseTutorial::Play() { RunAside(ExecuteAndComplete()); }

Routine BaseTutorial::ExecuteAndComplete() {
  co_await Execute();
  // A switch-off that still waits for a drop lives in the step's scope, so completing earlier
  // could lose it and leave the hand switched on.
  co_await Until([this] { return !_switchingOff.IsRunning(); });
  // The action is moved out before the call, so the member is already empty while it runs.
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
  // A switch-off that still waits for the drop would otherwise undo an Enable made now.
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
  const SuccessWordsElement& banner = panel->Banner();
  const std::vector<Span> taken = TakenRows(MovingText::Banner, Player(), _fields.arrow, kArrowBounce);
  const TextRoom room = RoomOnScreen();
  const float height = banner.TextHeight();
  const std::optional<Span> field = FieldOnScreen(Player());
  // Without a field in view, the banner takes the free height nearest to where it stands. Its span
  // is measured from its middle: a text 80 high reaches from -40 to 40. If nothing is free, it
  // stays put.
  const std::optional<float> middle =
      field ? BannerHeight(*field, room, height, taken)
            : NearestHeight(room, {-height / 2, height / 2}, taken, banner.Object().Position().y);
  if (middle) banner.PlaceAt(*middle);
}

void BaseTutorial::HideInfo() {
  if (const Ref<InGamePanel> panel = InGamePanel::Active()) panel->HideInfo();
}

void BaseTutorial::ShowArrow(std::function<Vec3()> point) const {
  constexpr float kSeconds = 0.5f;
  if (!_fields.arrow) return;
  // Its caption cannot make way for his bubble.
  SetKingSpeech({});
  // The tween calls this at every update, so the point is asked for anew and the arrow follows it.
  // The height is in canvas units: at a scale of 0.5, 200 of them become 100 pixels.
  const auto place = [this, point = std::move(point)](float height) {
    _fields.arrow->SetPosition(Vec3(ScreenPointOf(point()), 0) + kUp * height * Canvas::ScreenScale());
  };
  // Placed before it is activated, so that it does not flash up at its old position.
  place(kArrowHeight);
  _fields.arrow->SetActive(true);
  // Swings between 200 and 300. The target set here is what HideArrow finds the tween by.
  tween::Value(_running, kArrowHeight, kArrowHeight + kArrowBounce, kSeconds, place)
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
  const Ref<TutorialBase> view = overlay->ActiveTutorial();
  _isHintShowing = static_cast<bool>(view);
  if (!view) co_return;
  // Read before PlaceCaption first moves the text, or it would no longer be the height that the
  // view chose.
  const float home = view->Text().Object().Position().y;
  // The overlay's callback clears the flag and so ends the loop. The aims are asked for in each
  // frame, because what they point at and the camera may move.
  while (_isHintShowing) {
    PlaceCaption(*view, hint, home);
    if (hint.aim) view->PointAt(hint.aim());
    if (hint.pointUpAt) view->PointUpAt(hint.pointUpAt());
    co_await NextFrame();
  }
}

void BaseTutorial::PlaceCaption(const TutorialBase& view, const Hint& hint, float home) const {
  const Vec2 middle(view.Text().Object().Position());
  const Rect caption = view.CaptionRect();
  // The edges are taken relative to the text's position, which need not be the middle of the
  // rectangle: edges at 80 and 140 around 100 give -20 and 40.
  const Span extent{caption.min.y - middle.y, caption.max.y - middle.y};
  const std::vector<Span> taken = TakenRows(MovingText::Caption, Player(), _fields.arrow, kArrowBounce);
  const TextRoom room = RoomOnScreen();
  const Vec2 wanted = hint.captionAim ? hint.captionAim() : Vec2(middle.x, home);
  // A hint with its own caption aim ignores the field, and only the other texts can push it up or
  // down.
  const std::optional<Span> field = hint.captionAim ? std::nullopt : FieldOnScreen(Player());
  const std::optional<float> height =
      field ? CaptionHeight(*field, room, extent, taken) : NearestHeight(room, extent, taken, wanted.y);
  if (height) view.MoveCaptionTo({wanted.x, *height});
}

void BaseTutorial::StopHint() {
  _hint.Stop();
  // The overlay is stopped only if it plays this step's hint. While the hint still waits for its
  // turn, the view on screen belongs to someone else.
  if (std::exchange(_isHintShowing, false)) TutorialController::Instance()->StopActiveTutorial();
}

Routine BaseTutorial::HintLoop(Hint hint) {
  constexpr float kSeconds = 2;
  for (;;) {
    // Not awaited, so the two seconds also run while the hint waits for the overlay.
    ShowHint(hint);
    co_await Seconds(kSeconds);
    StopHint();
    co_await Seconds(kSeconds);
  }
}

Routine BaseTutorial::KeepHint(Hint hint) {
  for (;;) {
    co_await ShowHint(hint);
    co_await NextFrame();  // Also after a hint that the overlay refused.
  }
}

Routine BaseTutorial::GlideCamera(Vec3 position, float seconds) const {
  const Tween glide = tween::Move(_running, _camera, position, seconds);
  co_await Until([glide] { return !glide.IsActive(); });
}

Routine BaseTutorial::GlideAndTurnCamera(Ref<SceneObject> point) const {
  // Not awaited, so that it turns during the flight. Both take `kFlight` seconds.
  tween::Rotate(_running, _camera, point->Rotation(), kFlight);
  co_await GlideCamera(point->Position());
}

}  // namespace app_shell
