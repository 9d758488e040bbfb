/*
 * Keeps track of the view that occupies a layer. Initialize puts a view in place and subscribes to
 * its Opened and Closed, and from then on the view's own events drive ContentOpened and
 * ContentClosed, which inform the layer's listeners. Close merely announces the closing; the layer
 * empties when the view raises Closed.
 */
#include "app_shell/navigation/content_manager_base.h"

#include <utility>

#include <fmt/format.h>

#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

constexpr foundation::KovLog kLog("ContentManagerBase", foundation::DebugLevels::Info);

}  // namespace

void ContentManagerBase::Start() {
  for (const auto& [contentType, view] : Definitions()) {
    const ContentBase& content = *view;
    _typeDictionary.Add(typeid(content), contentType);
  }
}

void ContentManagerBase::AddDefinition(std::string_view contentType, Ref<ContentBase> content,
                                       std::string_view variation) {
  if (!_variations.ContainsKey(variation)) {
    kLog.Warning(fmt::format("Variation {} does not exist. Adding new.", variation));
    _variations.Add(std::string(variation), {});
  }
  ContentDefinitionDictionary& definitions = _variations[variation];
  if (definitions.ContainsKey(contentType)) {
    kLog.Error(fmt::format("{} alreadys EXISTS in definitions!", contentType));
    return;
  }
  content->SetContentType(contentType);
  definitions.Add(std::string(contentType), content);
}

bool ContentManagerBase::CompareActiveContentType(std::string_view contentType) const {
  return _activeView && _activeView->ContentType() == contentType;
}

Ref<ContentBase> ContentManagerBase::Initialize(const std::shared_ptr<ContentParams>& contentParams) {
  if (!contentParams) {
    kLog.Error("Content Params could NOT be found!");
    return {};
  }
  const std::string contentType = contentParams->contentType;
  if (!Definitions().ContainsKey(contentType)) {
    kLog.Error("Content Definition could NOT be found!");
    return {};
  }

  const Ref<ContentBase> view = Definitions()[contentType];
  // Raised while the old state still stands, so a listener that needs the new screen must use the
  // argument and not ActiveView.
  _opening.Invoke(contentType);
  _activeParams = contentParams;
  _activeView = view;
  _activeViewChanged.Invoke(contentType);
  // A view that loses its place without closing must not empty the layer when it closes later.
  _listening.Renew();
  view->Opened().AddOnce(_listening, [this] { ContentOpened(); });
  view->Closed().AddOnce(_listening, [this](bool isSuccess) { ContentClosed(isSuccess); });
  return view;
}

void ContentManagerBase::ContentOpened() {
  if (!_activeView) return kLog.Error("ActiveView is NULL!");
  // A copy, because a listener to Opened may close the layer, which resets the params that hold
  // the name.
  const std::string contentType = _activeParams->contentType;
  _opened.Invoke(contentType);
  kLog.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
  if (!_activeView) return kLog.Error("ActiveView is NULL!");
  const std::string contentType = _activeParams->contentType;
  _listening.Renew();
  // The layer is emptied before Closed goes out, so a listener finds it free and can open the next
  // view from inside the event.
  _activeView = {};
  _activeParams.reset();
  _closed.Invoke(contentType);
}

void ContentManagerBase::Close() {
  if (_activeView) _closing.Invoke(_activeView->ContentType());
}

void ContentManagerBase::CloseAndDo(Action onClosed) {
  if (!_activeView) return onClosed();
  // A second call before the view has closed replaces the waiting action, unless it brings an
  // empty one.
  if (onClosed) _doAfterCloseAction = std::move(onClosed);
  // Subscribed ahead of Close, since a view without a closing animation raises Closed inside that
  // very call.
  _closed.AddOnce(this, &ContentManagerBase::OnPreviousContentClosed);
  Close();
}

void ContentManagerBase::OnPreviousContentClosed() {
  // The exchange empties the member before the action runs, so the action can itself call
  // CloseAndDo and leave a new one there.
  foundation::CoroutineController::DoAfterFixedUpdate({this, [this] { std::exchange(_doAfterCloseAction, {})(); }});
}

void ContentManagerBase::UpdateContent(std::string_view contentType) {
  UpdateContent(std::make_shared<ContentParams>(contentType));
}

void ContentManagerBase::UpdateContent(const std::shared_ptr<ContentParams>& contentToBeUpdated) {
  if (!contentToBeUpdated || !CompareActiveContentType(contentToBeUpdated->contentType)) return;
  // Going through Initialize raises Opening and ActiveViewChanged again and renews the
  // subscriptions, although the same view stays in place.
  if (const Ref<ContentBase> view = Initialize(contentToBeUpdated)) view->UpdateContent(contentToBeUpdated);
}

}  // namespace app_shell
