/*
 * Takes a view through one opening and one closing: it stores the params with their callbacks,
 * activates the object, and reports each end to the event's listeners first and to the requester's
 * callback second.
 */
#include "app_shell/navigation/content_base.h"

#include "engine/scene/scene_object.h"

namespace app_shell {

void ContentBase::Open(const std::shared_ptr<ContentParams>& contentParams) {
  Initialize(contentParams);
  InternalActivateContent();
}

void ContentBase::Initialize(const std::shared_ptr<ContentParams>& contentParams) {
  _params = contentParams;
  // The base UpdateContent comes through here as well, so params that arrive while the view is
  // open replace both callbacks, and the closing is reported to the latest requester.
  _openCallback = contentParams->openCallback;
  _closeCallback = contentParams->closeCallback;
  _contentType = contentParams->contentType;
}

void ContentBase::InternalActivateContent() {
  Object().SetActive(true);
  OnOpening();
}

bool ContentBase::UpdateView(const std::shared_ptr<ContentParams>& contentParams) {
  UpdateContent(contentParams);
  return true;
}

void ContentBase::Close() { Object().SetActive(false); }

void ContentBase::OnOpened() {
  const Action callback = _openCallback;
  _opened.Invoke();
  callback();
}

void ContentBase::OnClosed() {
  // Taken first: a listener may open this view again, with another callback.
  const Callback<bool> callback = _closeCallback;
  const bool isSuccess = _isSuccess;
  _closed.Invoke(isSuccess);
  callback(isSuccess);
}

}  // namespace app_shell
