/*
 * Drives fingers over a small canvas and checks which object the pointer calls reach, and in which
 * order. The fixture nests a see-through catcher in a field that carries the Recorder, so a press
 * lands on the child and rises to the parent. Press, Move and Release run a frame after the input,
 * and Take then empties the list of recorded calls. Other tests ask Canvas directly for the
 * element under a point, or count the clicks of a Button.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "ui_test.h"

namespace engine {
namespace {

class Recorder final : public Component, public PressHandler, public DragHandler {
 public:
  std::string Take() { return std::exchange(_calls, {}); }

  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

  PointerEvent last;
  bool throws = false;

 private:
  // Records before it throws, so a call that fails still appears in the list and in last.
  void Note(const std::string& call, const PointerEvent& event) {
    _calls += _calls.empty() ? call : " " + call;
    last = event;
    if (throws) throw std::runtime_error("broken handler");
  }

  std::string _calls;
};

class PointerRouterTest : public UiTest {
 protected:
  static SceneObject& AddCatcher(SceneObject& parent, const Placement& placement = Placement::Stretched()) {
    SceneObject& catcher = AddElement(parent, "Catcher", placement);
    catcher.Add<Image>({.color = kClear, .catchesPointer = true});
    return catcher;
  }

  Button& AddButton(Vec2 center) {
    Button& button = AddBox(_root, center, {200, 100}).Add<Button>();
    button.Clicked().Add(EngineLifetime(), [this] { ++_clicks; });
    return button;
  }

  SceneObject& _field = AddElement(_root, "Field");
  SceneObject& _catcher = AddCatcher(_field);
  Recorder& _recorder = _field.Add<Recorder>();
  int _clicks = 0;
};

TEST_F(PointerRouterTest, APressRisesToItsHandlerAndBecomesADragBeyondTheThreshold) {
  Press({500, 500});
  Move({505, 500});
  EXPECT_EQ(_recorder.Take(), "enter down");

  Move({600, 520});
  RunFrames(3);
  EXPECT_EQ(_recorder.Take(), "begin drag");
  EXPECT_THAT(_recorder.last.position, IsNear(600, 520));
  // The delta counts from the previous pointer position, 505,500, not from the press: 600 - 505 =
  // 95 and 520 - 500 = 20. The idle frames after the move add no further drag.
  EXPECT_THAT(_recorder.last.delta, IsNear(95, 20));
  EXPECT_THAT(_recorder.last.pressPosition, IsNear(500, 500));

  Release();
  EXPECT_EQ(_recorder.Take(), "end up click exit");
}

TEST_F(PointerRouterTest, TheReleaseArrivesWhateverHappensDuringThePress) {
  // The covered case must stay last: its new catcher remains on top of the canvas and would take
  // the press of a later case.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"catcher hidden", [this] { _catcher.SetActive(false); }},
      {"handler hidden", [this] { _field.SetActive(false); }},
      {"touch cancelled", [this] { _host.input.Cancel(0); }},
      {"covered", [this] { AddCatcher(_root); }},
  };
  for (const auto& [name, disturb] : cases) {
    _field.SetActive(true);
    _catcher.SetActive(true);
    Press({500, 500});
    Move({600, 500});
    _recorder.Take();
    disturb();
    Release();
    EXPECT_EQ(_recorder.Take(), "end exit up") << name;
  }
}

TEST_F(PointerRouterTest, HandlersMayThrowOrDieInMidPress) {
  _recorder.throws = true;
  Tap({500, 500});
  EXPECT_EQ(_recorder.Take(), "enter down up click exit");
  // One fault for each of the five calls: a throw is counted and does not hold back the next call.
  EXPECT_EQ(TakeFaults(), 5);

  _recorder.throws = false;
  Press({500, 500});
  // _recorder dies with its object here, so the rest checks only that the moves and the release
  // run without it.
  _field.Destroy();
  Move({600, 500});
  Move({700, 500});
  Release();
}

TEST_F(PointerRouterTest, TheTopmostVisibleCatcherTakesThePress) {
  const Vec2 point{540, 960};
  SceneObject& popup = AddCatcher(_root, {.sizeDelta = {400, 100}});
  AddElement(_root, "Decoration").Add<Image>();
  EXPECT_EQ(Canvas::ElementAt(point), Ref(popup));

  // After a quarter turn the 400 by 100 popup reaches 200 up and down but only 50 to each side, so
  // 150 above is a hit and 150 to the right falls through to the catcher.
  popup.SetLocalRotation(AngleAxis(90, kForward));
  EXPECT_EQ(Canvas::ElementAt(point + Vec2(0, 150)), Ref(popup));
  EXPECT_EQ(Canvas::ElementAt(point + Vec2(150, 0)), Ref(_catcher));
  EXPECT_EQ(Canvas::PressTargetAt(point + Vec2(150, 0)), Ref(_field));

  Canvas& lifted = _field.Add<Canvas>({.sortingOrder = 5});
  EXPECT_EQ(Canvas::ElementAt(point), Ref(_catcher));
  lifted.SetComponentEnabled(false);
  EXPECT_EQ(Canvas::ElementAt(point), Ref(popup));

  popup.SetLocalScale(Vec3(0));
  // Nothing is left to hit: the popup has no area, and the field's catcher is out while the Canvas
  // on its object is disabled.
  EXPECT_FALSE(Canvas::ElementAt(point));
  popup.SetLocalScale(Vec3(1));
  _root.Add<CanvasGroup>({.letsPointerThrough = true});
  EXPECT_FALSE(Canvas::ElementAt(point));
}

TEST_F(PointerRouterTest, WhatAMaskHidesTakesNoPress) {
  SceneObject& window = AddBox(_root, {500, 500}, {200, 200});
  window.Add<RectMask>();
  SceneObject& content = AddCatcher(window, {.sizeDelta = {600, 600}});
  // The window spans 400 to 600, so the content, though it reaches 800, is cut off between these
  // two points.
  EXPECT_EQ(Canvas::ElementAt({590, 500}), Ref(content));
  EXPECT_EQ(Canvas::ElementAt({610, 500}), Ref(_catcher));
}

TEST_F(PointerRouterTest, AButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  Button& button = AddButton({300, 300});
  Press({300, 300});
  Move({700, 700});
  Release();
  EXPECT_EQ(_clicks, 0);

  Press({300, 300});
  Move({700, 700});
  Move({390, 340});
  Release();
  EXPECT_EQ(_clicks, 1);

  button.SetInteractable(false);
  Tap({300, 300});
  EXPECT_EQ(_clicks, 1);
  // A button that is not interactable still takes the press, else the catcher beneath would pass
  // it to the recorder.
  EXPECT_EQ(_recorder.Take(), "");
}

TEST_F(PointerRouterTest, EachFingerKeepsItsOwnTarget) {
  AddButton({300, 300});
  Press({800, 800}, 0);
  Press({300, 300}, 1);
  Release(1);
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_recorder.Take(), "enter down");
  Release(0);
  EXPECT_EQ(_recorder.Take(), "up click exit");
}

TEST_F(PointerRouterTest, MouseGesturesPressNothing) {
  _host.input.TurnWheel({500, 500}, 2);
  _host.input.Twist(30);
  RunSeconds(1);
  EXPECT_EQ(_recorder.Take(), "");
}

}  // namespace
}  // namespace engine
