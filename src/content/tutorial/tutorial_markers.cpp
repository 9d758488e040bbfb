#include "content/tutorial/tutorial_markers.h"

#include "content/screens/screens.h"
#include "content/tutorial/hint_parts.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

/// It bounces some way above what it points at, so it hangs below its object.
SceneObject& AddArrow(SceneObject& canvas, std::string caption) {
  SceneObject& arrow = AddElement(canvas, "Arrow", kit::At({}, {}));
  arrow.SetActive(false);
  kit::AddIcon(arrow, kit::At({0, -60}, Vec2(140)), "icons/arrow_up", palette::kGold)
      .Object()
      .SetLocalRotation(AngleAxis(180, kForward));
  AddCaption(arrow, {0, 70}, std::move(caption));
  return arrow;
}

/// `side` is -1 for the left hand and 1 for the right, which mirror each other about the middle of the screen.
app_shell::GestureHands::Hand AddGestureHand(SceneObject& canvas, float side) {
  const auto addPoint = [&](Vec2 place) -> SceneObject& {
    return AddElement(canvas, "Point", kit::At(side * place, {}));
  };
  SceneObject& image = AddHand(canvas, side * Vec2(70, 40));
  image.SetLocalRotation(AngleAxis(side * 25, kForward));
  return {.image = image, .zoomPoint = addPoint({270, 150}), .rotatePoint = addPoint({270, -150})};
}

}  // namespace

TutorialMarkers BuildTutorialMarkers(SceneObject& level) {
  SceneObject& canvas = AddElement(level, "Markers");
  canvas.Add<Canvas>({.sortingOrder = static_cast<int>(Depth::Hints)});
  // A parent without a size keeps the places of its children whatever the screen's shape.
  SceneObject& middle = AddElement(canvas, "Gesture", kit::At({}, {}));
  TutorialMarkers markers{
      .gestureHands = middle.Add<app_shell::GestureHands>({AddGestureHand(middle, -1), AddGestureHand(middle, 1)}),
      .pushArrow = AddArrow(canvas, "Drop them at this wall"),
      .attackArrow = AddArrow(canvas, "Push this wall\nto their castle"),
      .giantArrow = AddArrow(canvas, "Your hand carries\none kind at a time"),
  };
  markers.hand = AddHand(canvas).Add<app_shell::GlidingHand>();
  markers.hand->Hide();
  return markers;
}

}  // namespace content
