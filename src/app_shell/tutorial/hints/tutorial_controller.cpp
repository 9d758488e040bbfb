/*
 * Holds the one slot for a playing hint. `Play` takes it, and it is freed when the view reports
 * that it has closed, not when a stop is asked for.
 */
#include "app_shell/tutorial/hints/tutorial_controller.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace app_shell {

void TutorialController::Play(TutorialType type, Action onComplete, std::string_view text, float speedMultiplier,
                              float yPos) {
  if (_activeTutorial) return Log::Error("There is a tutorial which is currently running!");
  const Ref<TutorialBase>* view = _fields.tutorialDictionary.TryGetValue(type);
  if (view == nullptr || !*view) return Log::Error("There is not a tutorial with type: type");
  _activeTutorial = *view;
  // Set on each play, since `MoveCaptionTo` may have left the view elsewhere.
  _activeTutorial->Object().Get<RectTransform>()->SetAnchoredPosition({0, yPos});
  // The slot is emptied before `onComplete` runs, so that the callback can play the next hint
  // straight away.
  const auto onClosed = [this, onComplete = std::move(onComplete)] {
    _activeTutorial = {};
    onComplete();
  };
  _activeTutorial->Animate({this, onClosed}, text, speedMultiplier);
}

void TutorialController::StopActiveTutorial() const {
  if (!_activeTutorial) return Log::Warning("There is not an active tutorial!");
  _activeTutorial->OnFinish();
}

}  // namespace app_shell
