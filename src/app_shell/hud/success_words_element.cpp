/*
 * Runs the banner as a chain of tweens held in one handle: `ShowInfo` pops it in, and its
 * completion starts `ShrinkAway`, which waits, shrinks the banner and hides it. Killing that
 * handle at any stage drops the rest of the chain.
 */
#include "app_shell/hud/success_words_element.h"

#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace app_shell {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

void SuccessWordsElement::Awake() { _place = Object().Get<RectTransform>()->AnchoredPosition(); }

void SuccessWordsElement::ShowInfo(std::string_view text, Action onStartAction, Action onCompleteAction,
                                   bool staysForever, float stayDuration) {
  // `PlaceAt` may have moved the last banner, so each one starts from the place saved on waking.
  Object().Get<RectTransform>()->SetAnchoredPosition(_place);
  _fields.successWord->SetText(text);
  Banner().SetLocalScale({});
  Banner().SetActive(true);
  _successWordTween.Kill();
  _successWordTween =
      tween::Scale(this, Banner(), 1.0f, kPopSeconds).SetEase(Ease::OutBack).OnStart(std::move(onStartAction));
  // With no completion set, the banner stays at full size until another replaces it.
  if (staysForever) return;
  _successWordTween.OnComplete(
      [this, stayDuration, onGone = std::move(onCompleteAction)] { ShrinkAway(stayDuration, onGone); });
}

float SuccessWordsElement::TextHeight() const { return _fields.successWord->PreferredSize().y * Canvas::ScreenScale(); }

void SuccessWordsElement::PlaceAt(float screenHeight) const {
  const Vec3 middle = Object().Position();
  Object().SetPosition({middle.x, screenHeight, middle.z});
}

// The delay is the time the banner stays in view. The new tween takes over the handle, so
// `ShowInfo` can still cut off the wait or the shrinking.
void SuccessWordsElement::ShrinkAway(float delay, Action onCompleteAction) {
  _successWordTween = tween::Scale(this, Banner(), 0.0f, kPopSeconds)
                          .SetEase(Ease::InBack)
                          .SetDelay(delay)
                          .OnComplete([this, onGone = std::move(onCompleteAction)] {
                            Banner().SetActive(false);  // First, as the action may show the next banner.
                            onGone();
                          });
}

}  // namespace app_shell
