/*
 * Fades one image between its authored colour and the same colour at zero alpha. A transition
 * first completes the fade that is running, then starts its own, and the object is active only
 * from the start of a fade-in to the end of the fade-out.
 */
#include "app_shell/flow/crossfade_behaviour.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace app_shell {
namespace {

struct State {
  Ref<CrossfadeBehaviour> instance;
};

}  // namespace

Ref<CrossfadeBehaviour> CrossfadeBehaviour::Instance() { return ClassState<State>().instance; }

void CrossfadeBehaviour::OnAttached() {
  _image = Object().Get<Image>();
  _openColor = _image->GetColor();
  _closeColor = _openColor.WithAlpha(0);
}

void CrossfadeBehaviour::Awake() {
  // A transition may have begun before this object woke; hiding it now would cut that fade off.
  if (!_triggered) Object().SetActive(false);
  if (Instance()) {
    Object().Destroy();
  } else {
    ClassState<State>().instance = this;
  }
}

void CrossfadeBehaviour::BeginTransition(Action transitionActiveCallback) {
  Log::Info("Begin TRANSITION");
  CompleteRunningFade();
  _image->SetColor(_closeColor);
  _triggered = true;
  Object().SetActive(true);
  tween::Tint(this, _image, _openColor, _fields.crossfadeIn)
      .SetEase(Ease::Linear)
      .OnRealTime()
      .OnComplete(std::move(transitionActiveCallback));
}

void CrossfadeBehaviour::EndTransition(Action transitionCompleteCallback) {
  Log::Info("End TRANSITION");
  CompleteRunningFade();
  // The time shrinks with what is left to fade: at alpha 0.8, 0.5 seconds become 0.4, and an image
  // that is already clear takes none.
  tween::Tint(this, _image, _closeColor, _fields.crossfadeOut * _image->GetColor().a)
      .SetEase(Ease::Linear)
      .OnRealTime()
      .OnComplete([this, callback = std::move(transitionCompleteCallback)] {
        // Hidden before the callback, which may begin a new transition that shows the object
        // again.
        Object().SetActive(false);
        callback();
      });
}

void CrossfadeBehaviour::CompleteRunningFade() const {
  // A fade-in's callback may start the fade-out, which would later hide the next fade.
  while (tween::IsTweening(_image)) tween::Complete(_image);
}

}  // namespace app_shell
