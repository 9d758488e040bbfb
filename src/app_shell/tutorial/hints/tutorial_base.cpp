/*
 * Runs a hint view from showing to closing. `Animate` resets the view, waits for the finish flag,
 * and then lets the subclass start its hand and subscribe to its ending. `OnFinish` only sets that
 * flag, and the wait does the closing. Pointing moves the hand's parent, so the tweens on the hand
 * itself carry on.
 */
#include "app_shell/tutorial/hints/tutorial_base.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input/input_controller.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {

void TutorialBase::Animate(Action onComplete, std::string_view text, float speedMultiplier) {
  _isClicked = false;
  Object().SetActive(true);
  if (!text.empty()) Text().SetText(text);
  // Undoes the pointing of an earlier showing, as does clearing `_pointedUpAt`.
  HandImage().Parent()->SetLocalPosition({});
  _pointedUpAt.reset();
  HandImage().SetLocalScale(Vec3(1));
  // `onComplete` comes last, so that it may play this view again without the new showing being
  // hidden or its tweens ended here.
  const auto close = [this, onComplete = std::move(onComplete)] {
    Object().SetActive(false);
    _showing.Renew();
    onComplete();
  };
  foundation::CoroutineController::DoAfterCondition([this] { return _isClicked; }, {this, close});
  AnimateHand(speedMultiplier);
  Listen();
}

void TutorialBase::PointAt(Vec2 screenPoint) {
  _pointedUpAt.reset();
  HandImage().Parent()->SetPosition(Vec3(screenPoint, 0));
}

// With the element's lower edge at y 500 and a mark that reaches 40 pixels above the spot, the
// spot goes to y 460.
void TutorialBase::PointUpAt(const Rect& element) {
  const SceneObject& spot = *HandImage().Parent();
  // What marks the spot reaches above it, while the hand hangs below.
  float reach = 0;
  for (const Ref<RectTransform>& part : spot.GetAllInChildren<RectTransform>()) {
    reach = std::max(reach, part->ScreenRect().max.y - spot.Position().y);
  }
  PointAt({element.Center().x, element.min.y - reach});
  // Has to follow `PointAt`, which clears it.
  _pointedUpAt = element.Center();
}

Vec2 TutorialBase::PressPoint() const { return _pointedUpAt.value_or(Vec2(HandImage().Parent()->Position())); }

void TutorialBase::MoveCaptionTo(Vec2 screenPoint) const {
  // Shifts the view by the gap between caption and target, so the hand moves along with it.
  Object().SetPosition(Object().Position() + Vec3(screenPoint, 0) - Text().Object().Position());
}

Rect TutorialBase::CaptionRect() const {
  const Ref<SceneObject> spot = HandImage().Parent();
  // Starts as an empty box at the caption, and grows to take in each child that has a rectangle,
  // except the hand's spot.
  Rect box = Rect::Around(Vec2(Text().Object().Position()), {});
  for (SceneObject* part : Object().Children()) {
    const Ref<RectTransform> rectangle = part->Get<RectTransform>();
    if (part == spot.Get() || !rectangle) continue;
    const Rect shown = rectangle->ScreenRect();
    box = {glm::min(box.min, shown.min), glm::max(box.max, shown.max)};
  }
  return box;
}

void TutorialBase::FinishOnPress() {
  foundation::InputController::PointerDown().Add(Showing(), [this](Vec2 /*position*/) { OnFinish(); });
}

}  // namespace app_shell
