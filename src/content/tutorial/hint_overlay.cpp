#include "content/tutorial/hint_overlay.h"

#include "app_shell/tutorial/hints/drag_tutorial.h"
#include "app_shell/tutorial/hints/hold_tutorial.h"
#include "app_shell/tutorial/hints/tap_tutorial.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "content/tutorial/hint_parts.h"
#include "engine/ui/canvas_group.h"

namespace content {
namespace {

using app_shell::TutorialBase;
using app_shell::TutorialType;

/// From the middle of the screen to a caption that is clear of the player's ring.
constexpr float kBelowRing = -720;

/// A hidden view with its caption, and the spot that its hand plays about.
struct View {
  TutorialBase::Fields With(SceneObject& hand) const { return {.handImage = hand, .text = caption}; }

  SceneObject& root;
  SceneObject& spot;
  Text& caption;
};

/// The steps raise and lower a view as a whole, so each has its caption at a height of its own.
View AddView(SceneObject& layer, std::string name, float captionHeight, std::string caption = {}) {
  SceneObject& root = AddElement(layer, std::move(name), kit::At({}, {}));
  root.SetActive(false);
  Text& text = AddCaption(root, {0, captionHeight}, std::move(caption));
  return {root, AddElement(root, "Spot", kit::At({}, {})), text};
}

SceneObject& AddRing(SceneObject& spot, float size) {
  return kit::AddIcon(spot, kit::At({}, Vec2(size)), "frames/ring", palette::kGold).Object();
}

template <class Hint>
TutorialBase& AddTap(const View& view) {
  AddRing(view.spot, 84);
  return view.root.Add<Hint>(view.With(AddHand(view.spot)));
}

/// Marks where to drop. The hand that goes there is the level's.
template <class Hint>
TutorialBase& AddTarget(const View& view) {
  return view.root.Add<Hint>(view.With(AddRing(view.spot, 140)));
}

TutorialBase& AddHold(const View& view) {
  SceneObject& holdPoint = AddRing(view.spot, 84);
  return view.root.Add<app_shell::HoldTutorial>({.view = view.With(AddHand(view.spot)), .holdPoint = holdPoint});
}

/// From left to right through the spot, along a faint track.
template <class Hint>
TutorialBase& AddStroke(const View& view, float length) {
  constexpr int kDots = 7;
  std::vector<Ref<SceneObject>> path;
  for (int dot = 0; dot < kDots; ++dot) {
    const Vec2 place{length * (static_cast<float>(dot) / (kDots - 1) - 0.5f), 0};
    path.emplace_back(kit::AddIcon(view.spot, kit::At(place, Vec2(16)), "frames/disc", palette::kGold).Object());
  }
  return view.root.Add<Hint>({.view = view.With(AddHand(view.spot)), .pathTransforms = path});
}

/// Its two hands are the level's. The note tells how to do the same with a mouse.
TutorialBase& AddGesture(const View& view, std::string note) {
  kit::AddLabel(view.root, kit::At({0, kBelowRing - 100}, {900, 60}), std::move(note));
  SceneObject& middle = kit::AddIcon(view.spot, kit::At({}, Vec2(28)), "frames/disc", palette::kGold).Object();
  return view.root.Add<app_shell::GestureTutorial>(view.With(middle));
}

}  // namespace

void BuildHintOverlay(SceneObject& layer) {
  using namespace app_shell;
  layer.Add<CanvasGroup>({.letsPointerThrough = true});
  TutorialBase& drag = AddStroke<DragTutorial>(AddView(layer, "Drag", kBelowRing), 420);
  layer.Add<TutorialController>({{
      {TutorialType::Tap, AddTap<TapTutorial>(AddView(layer, "Tap", -125))},
      {TutorialType::Drag, drag},
      {TutorialType::Swipe, drag},
      {TutorialType::Hold, AddHold(AddView(layer, "Hold", kBelowRing))},
      {TutorialType::CollectUnit,
       AddStroke<CollectUnitTutorial>(
           AddView(layer, "CollectUnit", kBelowRing, "Drag over your units and\ndon't let go until the wall"), 240)},
      {TutorialType::MoveUnit,
       AddTarget<MoveUnitTutorial>(AddView(layer, "MoveUnit", kBelowRing + 100, "Carry units to the wall"))},
      {TutorialType::MoveCastle,
       AddTarget<MoveCastleTutorial>(AddView(layer, "MoveCastle", kBelowRing - 188, "Drop units beside the castle"))},
      {TutorialType::Zoom, AddGesture(AddView(layer, "Zoom", kBelowRing), "or turn the mouse wheel")},
      {TutorialType::Rotate, AddGesture(AddView(layer, "Rotate", kBelowRing), "or drag with the right mouse button")},
      {TutorialType::TapCastle, AddTap<TapCastleTutorial>(AddView(layer, "TapCastle", kBelowRing - 110))},
  }});
}

}  // namespace content
