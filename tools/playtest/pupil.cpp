/*
 * Plays the tutorial by copying what it shows. `Learn` calls `FollowHint` until the session ends;
 * that either repeats the glide of the hand or turns the shown hint into a gesture by its name or
 * text. Waiting runs frames in which the tutorial can move on, so the step's name is compared
 * again before acting. Watches registered at the start take pictures in the middle of gestures,
 * where the main loop has no say.
 */
#include "playtest/pupil.h"

#include <optional>
#include <string>
#include <utility>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/hud/success_words_element.h"
#include "app_shell/tutorial/aiming.h"
#include "app_shell/tutorial/gliding_hand.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "app_shell/tutorial/steps/base_tutorial.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "playtest/buttons.h"

namespace playtest {
namespace {

using app_shell::GlidingHand;
using app_shell::TutorialBase;
using battle::SessionController;

// A carry in screen pixels.
struct Stroke {
  Vec2 from;
  Vec2 to;
};

Ref<TutorialBase> ShownHint() { return app_shell::TutorialController::Instance()->ActiveTutorial(); }

bool IsAnythingShown() { return ShownHint() || Scene::Find<GlidingHand>(); }

/// Where the hand sets off and where it ends, the next time that it does so within a few seconds.
std::optional<Stroke> WatchGlide(Playtest& test, Ref<SceneObject> hand) {
  constexpr double kPatience = 3;
  const double end = test.Seconds() + kPatience;
  // Runs frames while the hand stays in the given state. True means that it changed to the other
  // one; false means that it is gone or that time ran out.
  const auto runWhileShown = [&](bool shown) {
    while (hand && hand->IsActive() == shown && test.Seconds() < end) test.RunFrame();
    return hand && hand->IsActive() != shown;
  };
  // Waits for the hand to vanish and then to appear, since a hand met in the middle of its glide
  // would give a wrong start. If it is already hidden, the first wait ends at once.
  if (!runWhileShown(true) || !runWhileShown(false)) return {};
  const Vec2 from(hand->Position());
  test.Wait(0.8f);
  test.Shoot(TutorialStep());
  test.Wait(0.8f);
  // The end is read 1.6 s after the hand appeared. If it has vanished by then, its place tells
  // nothing, and the caller tries again on a later round.
  if (!hand || !hand->IsActive()) return {};
  return Stroke{from, Vec2(hand->Position())};
}

void Carry(Playtest& test, const Stroke& stroke) {
  constexpr float kGrabSeconds = 0.2f;
  test.Finger().Press(stroke.from);
  test.Wait(kGrabSeconds);
  test.Finger().MoveTo(stroke.to);
  test.Finger().Release();
}

void Obey(Playtest& test, const TutorialBase& hint) {
  const std::string& name = hint.Object().Name();
  const Vec2 spot = hint.PressPoint();
  // Scaled from canvas units to pixels. At a scale of 0.5 this is 60 pixels, so the stroke runs
  // from 60 left of the spot to 60 right of it.
  const Vec2 across = Vec2(120, 0) * Canvas::ScreenScale();
  test.Shoot(TutorialStep());
  if (name == "CollectUnit" || name == "Drag") return Carry(test, {spot - across, spot + across});
  if (name == "Zoom") return test.Finger().Pinch(spot, 1.4f);
  if (name == "Rotate") return test.Finger().Pinch(spot, 1, 30);
  // This hint is told by its text, not its name, and marks only the end. The start comes from the
  // tutorial's own choice of a pick-up point.
  if (hint.Text().GetText() == "Move units to wall") {
    return Carry(test, {app_shell::PickUpPoint(*SessionController::Player()), spot});
  }
  if (name.starts_with("Tap")) return test.Finger().Tap(spot);
  test.RunFrame();  // A mark to drop at: the hand will come.
}

/// Once a condition has held for so many seconds, and again after it has lapsed.
auto AfterAWhile(Playtest& test, double seconds, std::function<bool()> condition, std::string name) {
  return [&test, seconds, condition = std::move(condition), name = std::move(name), start = std::optional<double>(),
          taken = false]() mutable -> std::optional<std::string> {
    if (!condition()) {
      start.reset();
      taken = false;
      return {};
    }
    if (!start) start = test.Seconds();
    if (taken || test.Seconds() - *start < seconds) return {};
    taken = true;
    return TutorialStep() + name;
  };
}

/// Pictures of what those between the hints miss: each banner once it is up, each carry on its way and each glide of
/// the hand at its start.
void WatchMoments(Playtest& test) {
  test.Watch([shown = std::string()]() mutable -> std::optional<std::string> {
    const Ref<app_shell::SuccessWordsElement> words = Scene::Find<app_shell::SuccessWordsElement>();
    const Ref<Text> banner = words ? words->Object().GetInChildren<Text>() : nullptr;
    if (!banner) shown.clear();
    // A scale below 1 means the banner is still growing, and its words are not stored yet. After
    // that, the exchange returns the old words and stores the new, so equal ones mean this banner
    // has had its picture. Clearing them when it goes lets the same words count again.
    if (!banner || banner->Object().LocalScale().x < 1 || std::exchange(shown, banner->GetText()) == shown) return {};
    return TutorialStep() + "-banner";
  });
  test.Watch(AfterAWhile(
      test, 0.3,
      [&test] {
        return SessionController::IsRunning() && !TutorialStep().empty() && test.Finger().IsDown() &&
               !SessionController::Player()->Collector()->IsEmpty();
      },
      "-carry"));
  // The hand has come down at the start of its glide.
  test.Watch(AfterAWhile(
      test, 0.1,
      [] {
        const Ref<GlidingHand> hand = Scene::Find<GlidingHand>();
        return hand && hand->Object().LocalScale().x < 1.01f;
      },
      "-hand"));
}

Ending Learn(Playtest& test, float hesitation) {
  constexpr double kLongestStep = 120;
  constexpr double kSecondsPerShot = 2;
  WatchMoments(test);
  test.WaitUntil("the tutorial's first step", [] { return !TutorialStep().empty(); });
  std::string step;
  double stepStart = 0;
  double nextShot = 0;
  while (SessionController::IsRunning()) {
    // The old name is compared with the current one, so the time limit applies to each step and
    // not to the whole tutorial.
    if (std::exchange(step, TutorialStep()) != TutorialStep()) stepStart = test.Seconds();
    if (test.Seconds() - stepStart > kLongestStep) throw Stuck(fmt::format("The step \"{}\" does not end.", step));
    // Fills the gaps between hints with a picture every 2 s at most; shown hints are pictured as
    // they are followed.
    if (test.Seconds() >= nextShot && !IsAnythingShown()) {
      test.Shoot(step);
      nextShot = test.Seconds() + kSecondsPerShot;
    }
    FollowHint(test, hesitation);
  }
  const float seconds = SessionController::SessionTotalTime();
  test.Wait(1.5f);
  test.Shoot("end");
  PressButton(test, "Claim");
  // Reported as stuck rather than lost, because a report with the outcome `Lost` can still pass.
  if (SessionController::Player()->IsDefeated()) throw Stuck("The tutorial was lost.");
  AwaitButton(test, "Battle");
  return {.outcome = Outcome::Won, .battleSeconds = seconds};
}

}  // namespace

std::string TutorialStep() {
  const auto level = app_shell::InGameController::Instance()->CurrentLevel().As<app_shell::TutorialLevelBehaviour>();
  return level && level->RunningTutorial() ? level->RunningTutorial()->Object().Name() : "";
}

void FollowHint(Playtest& test, float hesitation) {
  constexpr double kLongestBlink = 2.5;
  if (!IsAnythingShown()) return test.RunFrame();
  const std::string step = TutorialStep();
  test.Wait(hesitation);
  test.AwaitNextGesture();
  // A hint may blink off during the hesitation, so it gets up to 2.5 s to return.
  for (const double end = test.Seconds() + kLongestBlink; !IsAnythingShown() && test.Seconds() < end;) test.RunFrame();
  if (TutorialStep() != step) return;
  if (const Ref<GlidingHand> hand = Scene::Find<GlidingHand>()) {
    const std::optional<Stroke> stroke = WatchGlide(test, hand->Object());
    // Watching the glide took seconds as well, so the step is checked a second time.
    if (stroke && TutorialStep() == step) Carry(test, *stroke);
  } else if (const Ref<TutorialBase> hint = ShownHint()) {
    Obey(test, *hint);
  }
}

Ending PlayTutorial(Playtest& test) { return Learn(test, 0.5f); }

// At 20 s before each action, the limit of 120 s leaves a step room for about five.
Ending PlayTutorialSlowly(Playtest& test) { return Learn(test, 20); }

}  // namespace playtest
