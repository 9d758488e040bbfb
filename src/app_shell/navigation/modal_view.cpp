/*
 * Moves a view through the phases Closed, Open and Closing. BeginOpening and BeginClosing set the
 * phase and drop the tween in progress; Grow and Shrink end in FinishOpening and FinishClosing,
 * which a view without animation calls directly.
 */
#include "app_shell/navigation/modal_view.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void ModalView::SetCloseButtonVisibility(bool willBeOpened) {
  if (!_modal.closeButton) return;
  for (const Ref<SceneObject>& element : _modal.closeButtonElements) element->SetActive(willBeOpened);
  _modal.closeButton->Object().SetActive(willBeOpened);
  // Removed first in either case, so that showing the button twice in a row still leaves a single
  // subscription.
  _modal.closeButton->Clicked().Remove(this, &ModalView::CloseButtonClicked);
  if (willBeOpened) _modal.closeButton->Clicked().Add(this, &ModalView::CloseButtonClicked);
}

void ModalView::CloseButtonClicked() {
  if (_modal.closeButton && _modal.closeButton->Object().IsActive()) CloseLayer();
}

void ModalView::BeginOpening() {
  _phase = Phase::Open;
  _animation.Renew();
}

void ModalView::Grow() {
  constexpr float kSeconds = 0.3f;
  tween::Scale(_animation, Object(), 1.0f, kSeconds).SetEase(Ease::OutBack).OnRealTime().OnComplete([this] {
    FinishOpening();
  });
}

void ModalView::FinishOpening() {
  OnOpened();
  // A listener may have closed it again.
  if (_phase == Phase::Open) SetCloseButtonVisibility(true);
}

bool ModalView::BeginClosing() {
  if (_phase != Phase::Open) return false;
  _phase = Phase::Closing;
  _animation.Renew();
  SetCloseButtonVisibility(false);
  return true;
}

void ModalView::Shrink() {
  constexpr float kSeconds = 0.2f;
  tween::Scale(_animation, Object(), kSmallScale, kSeconds).SetEase(Ease::InBack).OnRealTime().OnComplete([this] {
    FinishClosing();
  });
}

void ModalView::FinishClosing() {
  if (_phase == Phase::Closed) return;
  // Set before OnClosed, whose listeners may open this view again and move the phase on to Open.
  _phase = Phase::Closed;
  _animation.Renew();
  // The base version is named because an overriding Close that starts with BeginClosing would
  // return at once in this phase and leave the object active.
  ContentBase::Close();
  OnClosed();
}

}  // namespace app_shell
