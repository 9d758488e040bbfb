/*
 * Checks the overlay that plays tutorial hints, on a bare canvas without the game around it. The
 * fixture builds an input catcher and the overlay, and counts completions in one shared counter.
 * Play starts a hint and hands back its view; Stop ends it and runs the frame that the overlay
 * needs before it accepts another. Views are reused between plays, so several tests play a hint
 * twice and look at what the second play keeps or resets.
 */
#include "content/tutorial/hint_overlay.h"

#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "content/ui/kit.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input/input_controller.h"
#include "support/engine_test.h"
#include "virtual_host/scripted_finger.h"

namespace app_shell {
namespace {

class HintOverlay : public test_support::EngineTest {
 protected:
  static constexpr Vec2 kPoint{200, 400};

  HintOverlay() {
    SceneObject& canvas = Scene::Create("Screens");
    canvas.Add<Canvas>();
    SceneObject& input = AddElement(canvas, "Input");
    // The backdrop catches the pointer over the canvas, which lets the scripted finger reach the
    // input controller.
    input.Add<foundation::InputController>({.raycastCatcher = content::kit::AddBackdrop(input)});
    content::BuildHintOverlay(AddElement(canvas, "Hints"));
    RunFrames();
  }

  static TutorialController& Overlay() { return *TutorialController::Instance(); }

  // Returns whatever hint is active after the call. While the overlay is busy that is not the one
  // asked for, and the refused hint's completion does not count.
  TutorialBase& Play(TutorialType type, std::string_view text = {}, float yPos = 0) {
    Overlay().Play(type, {_scope, [this] { ++_completions; }}, text, 1, yPos);
    return *Overlay().ActiveTutorial();
  }

  void Stop() {
    Overlay().StopActiveTutorial();
    // Without this frame the overlay is still busy and refuses the next Play.
    RunFrames();
  }

  virtual_host::ScriptedFinger _finger{_host.input, [this] { RunFrames(); }};
  Scope _scope;
  int _completions = 0;
};

TEST_F(HintOverlay, EachHintEndsOnItsOwnKindOfInputAndOnNoOther) {
  using enum TutorialType;
  // An input, and the hints that it ends. The hints missing from the list must outlast it;
  // CollectUnit and TapCastle are in no list, so none of these inputs ends them.
  struct Case {
    std::string_view input;
    std::function<void()> act;
    std::vector<TutorialType> ends;
  };
  for (const Case& each :
       std::vector<Case>{{"tap", [&] { _finger.Tap(kPoint); }, {Tap, Hold, MoveUnit, MoveCastle, Zoom, Rotate}},
                         {"drag",
                          [&] { _finger.Drag(kPoint, kPoint + 90.0f); },
                          {Tap, Hold, MoveUnit, MoveCastle, Zoom, Rotate, Drag, Swipe}},
                         {"wheel", [&] { _host.input.TurnWheel(kPoint, 1); }, {Zoom, Rotate}},
                         {"right drag", [&] { _host.input.Twist(20); }, {Zoom, Rotate}}}) {
    for (const TutorialType type :
         {Tap, Drag, Hold, Swipe, CollectUnit, MoveUnit, MoveCastle, Zoom, Rotate, TapCastle}) {
      SCOPED_TRACE(fmt::format("{} on hint {}", each.input, static_cast<int>(type)));
      _completions = 0;
      const TutorialBase& view = Play(type);
      each.act();
      RunSeconds(0.5);
      EXPECT_EQ(!view.Object().IsActive(), std::ranges::count(each.ends, type) == 1);
      Stop();
      // One completion in total, whether the input ended the hint or Stop did; a hint that has
      // already ended must not complete again.
      EXPECT_EQ(_completions, 1);
    }
  }
}

TEST_F(HintOverlay, IsBusyUntilTheFrameAfterAStopAndFreeInsideTheCompletion) {
  // Runs as the first hint's completion and starts the next from inside it. The Hold below is
  // asked for in the same frame as the stop and is refused, while this Drag, a frame later, is
  // accepted.
  const auto chain = [this] { Play(TutorialType::Drag); };
  Overlay().Play(TutorialType::Tap, {_scope, chain}, {}, 1, 0);
  Overlay().StopActiveTutorial();
  Play(TutorialType::Hold);
  EXPECT_EQ(CountLogged("There is a tutorial which is currently running!"), 1);
  RunFrames();
  EXPECT_EQ(Overlay().ActiveTutorial()->Object().Name(), "Drag");
  Stop();
  EXPECT_EQ(_completions, 1) << "the refused hint must never complete";

  Stop();
  EXPECT_EQ(CountLogged("There is not an active tutorial!"), 1);
  Overlay().Play(static_cast<TutorialType>(10), {}, {}, 1, 0);
  EXPECT_EQ(CountLogged("There is not a tutorial with type: type"), 1);
  EXPECT_FALSE(Overlay().ActiveTutorial());
}

TEST_F(HintOverlay, AViewKeepsItsLastCaptionButNeitherItsHeightNorItsAim) {
  TutorialBase& view = Play(TutorialType::Tap, "Tap here", -100);
  const RectTransform& rect = *view.Object().Get<RectTransform>();
  view.PointAt(kPoint);
  // Aiming moves the hand alone; the view stays at the height it was played with.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -100));
  EXPECT_EQ(Vec2(view.HandImage().Position()), kPoint);
  EXPECT_EQ(view.PressPoint(), kPoint);
  RunSeconds(0.5);
  Stop();

  // No text and no height are given: the empty text leaves the old caption, while the height goes
  // back to 0 and the hand to the view's middle at its plain size.
  Play(TutorialType::Tap);
  EXPECT_EQ(view.Text().GetText(), "Tap here");
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0));
  EXPECT_EQ(view.HandImage().Position(), view.Object().Position());
  EXPECT_EQ(view.HandImage().LocalScale(), Vec3(1));
}

TEST_F(HintOverlay, AHandPointsUpAtAButtonFromBelowItUntilItIsPlayedAgain) {
  const Rect button = Rect::Around(kPoint, {110, 60});
  TutorialBase& view = Play(TutorialType::Tap);
  view.PointUpAt(button);
  RunSeconds(0.3);  // The hand pulses about its fingertip, and never reaches up into the button.
  EXPECT_EQ(view.PressPoint(), button.Center());
  EXPECT_FLOAT_EQ(view.HandImage().Position().x, button.Center().x);
  // Goes through the hand's parent, so every part drawn with the hand is held to the button's
  // lower edge.
  for (const Ref<RectTransform>& part : view.HandImage().Parent()->GetAllInChildren<RectTransform>()) {
    EXPECT_LE(part->ScreenRect().max.y, button.min.y + 0.01f) << part->Object().Name();
  }
  Stop();

  Play(TutorialType::Tap);
  EXPECT_EQ(view.PressPoint(), Vec2(view.Object().Position()));
}

TEST_F(HintOverlay, AViewAnimatedWithoutTheOverlayShowsItsCaptionAndClosesOnce) {
  TutorialBase& view = Play(TutorialType::Hold);
  Stop();
  // The Stop above has counted the first play's completion.
  _completions = 0;
  view.Animate({_scope, [this] { ++_completions; }}, "Keep holding", 1);
  EXPECT_TRUE(view.Object().IsActive());
  EXPECT_FALSE(view.IsClicked());
  EXPECT_EQ(view.Text().GetText(), "Keep holding");
  EXPECT_FALSE(Overlay().ActiveTutorial()) << "the overlay did not play it";

  view.OnFinish();
  RunFrames();
  EXPECT_FALSE(view.Object().IsActive());
  EXPECT_EQ(_completions, 1);
}

TEST_F(HintOverlay, OnlyTheCollectHintMovesWhileTheGameStandsStill) {
  Time::SetScale(0);
  // Time is scaled to 0, so a hand that still moves must run on unscaled time. Drag stands for the
  // hints that halt with the game.
  for (const TutorialType type : {TutorialType::CollectUnit, TutorialType::Drag}) {
    const SceneObject& hand = Play(type).HandImage();
    const Vec3 start = hand.Position();
    RunSeconds(0.5);
    EXPECT_EQ(hand.Position().x > start.x, type == TutorialType::CollectUnit);
    Stop();
  }
}

}  // namespace

}  // namespace app_shell
