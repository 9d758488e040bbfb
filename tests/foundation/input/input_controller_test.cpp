/*
 * Feeds fingers into InputController and compares the text notes of its static events with an
 * expected sequence. The fixture subscribes before Build creates the controller together with its
 * canvas and catcher, so the first event is noted too. TakeNotes empties the list, which makes
 * each check cover what happened since the one before.
 */
#include "foundation/input/input_controller.h"

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Touches the virtual screen, a frame for each action, and notes the events that follow.
class InputControllerTest : public test_support::EngineTest {
 protected:
  InputControllerTest() {
    InputController::PointerDown().Add(_listener, [this](Vec2 at) { Note("down", at); });
    InputController::Tapped().Add(_listener, [this](Vec2 at) { Note("tap", at); });
    InputController::DragBegin().Add(_listener, [this](Vec3 at) { Note("begin", at); });
    InputController::Dragging().Add(_listener, [this](Vec2 at, Vec2 /*delta*/) { Note("drag", at); });
    InputController::ScaledDragging().Add(_listener, [this](Vec3 direction) { Note("scaled", direction); });
    InputController::DragEnd().Add(_listener, [this] { _notes.emplace_back("end"); });
    InputController::PointerUp().Add(_listener, [this] { _notes.emplace_back("up"); });
  }

  InputController& Build(InputType type = InputType::LocalJoystick) {
    SceneObject& canvas = Scene::Create("Input");
    canvas.Add<Canvas>();
    auto& catcher = AddElement(canvas, "Catcher").Add<Image>({.color = kClear, .catchesPointer = true});
    return canvas.Add<InputController>({.inputType = type, .raycastCatcher = catcher});
  }

  void Press(Vec2 at, int finger = 0) {
    _host.input.Press(finger, at);
    RunFrames();
  }
  void Move(Vec2 to) {
    _host.input.Move(0, to);
    RunFrames();
  }
  void Release(int finger = 0) {
    _host.input.Release(finger);
    RunFrames();
  }

  void Note(std::string_view what, Vec2 at) { _notes.push_back(fmt::format("{} {},{}", what, at.x, at.y)); }
  std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

  Scope _listener;
  std::vector<std::string> _notes;
};

TEST_F(InputControllerTest, TapIsAReleaseInUnderAFifthOfARealSecond) {
  Build();
  Time::SetScale(0);
  Press({100, 200});
  EXPECT_TRUE(InputController::IsPressed());
  // Press and Release run a frame each on top of these ten; one idle frame more and the press is
  // too long for a tap. Time scale is zero, so the limit counts real time.
  RunFrames(10);
  Release();
  EXPECT_FALSE(InputController::IsPressed());
  EXPECT_THAT(TakeNotes(), ElementsAre("down 100,200", "tap 100,200", "up"));

  Press({100, 200});
  RunFrames(11);
  Release();
  EXPECT_THAT(TakeNotes(), ElementsAre("down 100,200", "up"));
}

TEST_F(InputControllerTest, FlickTapsButAFingerLiftedAfterAnotherCameDownElsewhereDoesNot) {
  Build();
  Press({100, 200});
  Move({900, 200});
  Release();
  RunFrames(3);
  // No begin appears, since the finger is gone before the frame in which it would come. Speed
  // decides the tap here, not distance: 800 pixels still count.
  EXPECT_THAT(TakeNotes(), ElementsAre("down 100,200", "drag 900,200", "end", "tap 100,200", "up"));

  Press({100, 200});
  Press({150, 200}, 1);
  Release();
  // Quick as it is, the lift of the first finger gives no tap once the second has touched down at
  // another place.
  EXPECT_THAT(TakeNotes(), ElementsAre("down 100,200", "down 150,200", "up"));
}

TEST_F(InputControllerTest, DragBeginsAFrameAfterItsFirstStepAndFollowsTheCamerasYaw) {
  const InputController& controller = Build();
  Scene::Create("Camera").Add<Camera>().Object().SetRotation(FromEuler({55, 90, 0}));
  Vec3 onGround;
  InputController::DragInProgress().Add(_listener, [&](Vec3 ground, Vec3 /*screen*/) { onGround = ground; });
  Press({100, 200});
  Move({100, 300});
  EXPECT_THAT(TakeNotes(), ElementsAre("down 100,200", "drag 100,300"));
  // Dragging 100 up the screen means forward for the camera, and with a yaw of 90 that is 100
  // along x. The pitch of 55 does not shorten it.
  EXPECT_LT(glm::distance(onGround, Vec3(100, 0, 0)), 0.01f);
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("begin 100,200"));
  RunSeconds(1);
  Release();
  EXPECT_THAT(TakeNotes(), ElementsAre("end", "up"));
  EXPECT_TRUE(controller.Idle());
}

TEST_F(InputControllerTest, EachInputTypeTreatsAStepBelowTheThresholdInItsOwnWay) {
  // The scaled type reports the position as a share of the 1080 by 1920 screen: 540 / 1080 = 0.5
  // and 480 / 1920 = 0.25.
  const std::vector<std::pair<InputType, std::vector<std::string>>> cases = {
      {InputType::LocalJoystick, {"down 500,480"}},
      {InputType::ScreenSpace, {"down 500,480", "drag 540,480"}},
      {InputType::ScaledScreenSpace, {"down 500,480", "scaled 0.5,0.25"}},
  };
  // So dense a screen puts the 40 pixel step below the drag threshold.
  _host.screen.dpi = 10'000;
  for (const auto& [type, notes] : cases) {
    SceneObject& object = Build(type).Object();
    _notes.clear();
    Press({500, 480});
    Move({540, 480});
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), notes);
    object.Destroy();
    Release();
  }
}

TEST_F(InputControllerTest, SwitchedOffItIsSilentAndADragUnderWayBeginsAfreshAfterwards) {
  InputController& controller = Build();
  Press({100, 200});
  Move({200, 200});
  RunSeconds(1);
  TakeNotes();
  controller.Toggle(false);
  Move({300, 200});
  EXPECT_THAT(TakeNotes(), IsEmpty());

  controller.Toggle(true);
  Move({400, 200});
  // The last place before the switch-off, 200,200, comes first, then a new begin at the press
  // point and the current place. The move to 300 made while off is not reported.
  EXPECT_THAT(TakeNotes(), ElementsAre("drag 200,200", "begin 100,200", "drag 400,200"));

  controller.Toggle(false);
  Release();
  EXPECT_FALSE(InputController::IsPressed());
  Press({100, 200});
  EXPECT_FALSE(InputController::IsPressed());
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

}  // namespace
}  // namespace foundation
