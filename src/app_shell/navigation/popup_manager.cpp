/*
 * Turns popup requests into one popup at a time. `Register` and `Restore` put a request into
 * `_waitStackQueue` and start a keyed coroutine, which waits until `ShouldOpen` agrees, takes the
 * front request and opens it. When a popup has closed, `ContentClosed` starts the coroutine again,
 * so the list empties step by step, and a run that finds it empty raises `AllPopupsClosed`.
 * Calling `Open` directly skips the list but shares `Prepare` with the waiting requests.
 */
#include "app_shell/navigation/popup_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app_shell/navigation/nav.h"
#include "engine/ui/canvas.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

using foundation::CoroutineController;

constexpr foundation::KovLog kLog("PopupManager", foundation::DebugLevels::Info);
constexpr std::string_view kOpeningKey = "PopupManager_OpenFromQueue";

}  // namespace

PopupManager::ViewInfo PopupManager::ViewInfo::CreateRestoreInfo(std::string_view contentType, std::any restoreArgs) {
  // The cast gives null if the view has no params or they are not `PopupParams`; the public
  // `Restore` checks for that before it queues anything.
  return {.params = std::dynamic_pointer_cast<PopupParams>(Nav::Popup()->GetPopupView(contentType)->Params()),
          .restore = true,
          .restoreArgs = std::move(restoreArgs)};
}

void PopupManager::Start() {
  ContentManagerBase::Start();
  // Read once, so a later change of the canvas order does not reach `CurrentOrder`. With a canvas
  // at 10, popups get 15.
  _parentOrder = Object().Get<Canvas>()->SortingOrder();
}

int PopupManager::CurrentOrder() const {
  constexpr int kAboveParent = 5;
  return _parentOrder + kAboveParent;
}

void PopupManager::Register(std::string_view contentType, NavigationType navigationType) {
  Register(std::make_shared<PopupParams>(contentType, navigationType));
}

void PopupManager::Register(const std::shared_ptr<PopupParams>& popupToBeOpened) {
  const std::string& contentType = popupToBeOpened->contentType;
  kLog.Debug("REGISTER POPUP: " + contentType);
  // Types outside `noDuplicateList` may wait several times. A refused request leaves before
  // `IncomingPopupScreen` is raised.
  if (IsListed(_fields.noDuplicateList, contentType) &&
      (CompareActiveContentType(contentType) || ExistsInQueue(contentType))) {
    return kLog.Error(fmt::format("Same content with type {} exists in queue. Discarding...", contentType));
  }

  _incomingPopupScreen.Invoke();
  // The new request is not in the list yet, so `ShouldOpen` judges the present front and
  // `IsBlacklisted` the newcomer. This writes to the caller's params object.
  if (IsBlacklisted(contentType) || !ShouldOpen()) popupToBeOpened->navigationType = NavigationType::Stack;
  if (popupToBeOpened->navigationType == NavigationType::Stack) {
    // With A and B waiting, a pushed C gives C, A, B and opens next; an enqueued C gives A, B, C.
    _waitStackQueue.Push(ViewInfo::CreateOpenInfo(popupToBeOpened));
  } else {
    _waitStackQueue.Enqueue(ViewInfo::CreateOpenInfo(popupToBeOpened));
  }
  StartOpening();
}

bool PopupManager::Restore(std::string_view contentType, std::any restoreArgs) {
  ViewInfo request = ViewInfo::CreateRestoreInfo(contentType, std::move(restoreArgs));
  if (!request.params) {
    kLog.Error("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
    return false;
  }
  kLog.Debug("REGISTER POPUP FOR RESTORE: " + request.params->contentType);
  _incomingPopupScreen.Invoke();
  _waitStackQueue.Push(std::move(request));
  StartOpening();
  return true;
}

bool PopupManager::ExistsInQueue(std::string_view contentType) const {
  return std::ranges::any_of(_waitStackQueue,
                             [&](const ViewInfo& info) { return info.params->contentType == contentType; });
}

bool PopupManager::IsBlacklisted(std::string_view contentType) const {
  const Ref<ContentBase> panel = Nav::Panel()->ActiveView();
  // Without an active panel, or without an entry for it, the list is null and nothing is held
  // back.
  const ContentTypeList* list = panel ? _fields.panelBlackListDictionary.TryGetValue(panel->ContentType()) : nullptr;
  return list != nullptr && IsListed(*list, contentType);
}

bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
  const ViewInfo* front = _waitStackQueue.PeekStack();
  // `forceShow` overrides the panel's blacklist but not the switch, and counts only for the
  // request at the front.
  if (_shouldOpenPopup && front != nullptr && front->params->forceShow) return true;

  // An open popup that the panel blacklists holds back the front request too. With no popup open
  // and an empty list only the switch decides, which lets `OpenFromQueue` go on and find the list
  // empty.
  const bool isHeldBack = (ActiveView() && IsBlacklisted(ActiveView()->ContentType())) ||
                          (front != nullptr && IsBlacklisted(front->params->contentType));
  if (!isHeldBack) return _shouldOpenPopup;
  if (shouldRegisterForPanelOpen) WaitForNextPanel();
  return false;
}

void PopupManager::WaitForNextPanel() {
  Event<std::string_view>& panelOpening = Nav::Panel()->Opening();
  // Removing first keeps a single subscription, however often a held-back request leads here.
  panelOpening.Remove(this, &PopupManager::PanelOnOpened);
  panelOpening.AddOnce(this, &PopupManager::PanelOnOpened);
  // Ends the frame-by-frame polling in `OpenFromQueue`; `PanelOnOpened` starts it afresh.
  CoroutineController::StopIfRunning(kOpeningKey);
}

bool PopupManager::WaitForPanelAnimations() {
  const auto panel = Nav::Panel()->ActiveView().As<IPanelAnimationsHandler>();
  if (!panel || panel->IsAnimationsFinished()) return false;
  panel->AllAnimationsFinished().Remove(this, &PopupManager::OnAllPanelAnimationsFinished);
  panel->AllAnimationsFinished().AddOnce(this, &PopupManager::OnAllPanelAnimationsFinished);
  return true;
}

void PopupManager::StartOpening(bool skipAnimations) {
  // The shared key makes a new start replace a waiting one, so requests registered in quick
  // succession do not each get a coroutine of their own.
  CoroutineController::StartCoroutine(this, OpenFromQueue(skipAnimations),
                                      {.key = kOpeningKey, .overrideIfExists = true});
}

Routine PopupManager::OpenFromQueue(bool skipAnimations) {
  while (!ShouldOpen(true)) co_await NextFrame();
  // More requests can still arrive before the frame ends. If A and then B are registered as
  // `Stack` in the same frame, the list is B, A and B opens first.
  co_await EndOfFrame();
  // Nothing has been popped yet, so the request stays in the list. The closing of the active popup
  // or the end of the panel's animations starts another run, the latter with `skipAnimations` so
  // that it does not wait again.
  if (ActiveView() || (!skipAnimations && WaitForPanelAnimations())) co_return;

  // From here the request is out of the list, even if the popup then fails to open.
  const std::optional<ViewInfo> request = _waitStackQueue.Pop();
  if (!request) {
    _allPopupsClosed.Invoke();
  } else if (request->restore) {
    Restore(*request);
  } else {
    Open(request->params);
  }
}

Ref<PopupView> PopupManager::Prepare(const std::shared_ptr<PopupParams>& popupParams) {
  // Only a direct `Open` or `Restore` can meet an active popup here, since `OpenFromQueue` returns
  // when there is one. One in mid-closing is finished first to make way.
  if (const Ref<PopupView> active = ActivePopupView(); active && active->IsClosing()) active->FinishClosing();
  const Ref<PopupView> popup = Initialize(popupParams).As<PopupView>();
  if (!popup) return {};
  // Set on each opening, so a restored popup's old params also get the current order.
  popupParams->sortingOrder = CurrentOrder();
  popup->BeginOpening();
  return popup;
}

Ref<ContentBase> PopupManager::Open(std::string_view contentType, NavigationType navigationType) {
  return Open(std::make_shared<PopupParams>(contentType, navigationType));
}

Ref<ContentBase> PopupManager::Open(const std::shared_ptr<PopupParams>& popupParams) {
  const Ref<PopupView> popup = Prepare(popupParams);
  return popup && popup->OpenPopup(popupParams) ? popup : nullptr;
}

Ref<ContentBase> PopupManager::Restore(const ViewInfo& info) {
  const Ref<PopupView> popup = Prepare(info.params);
  return popup && popup->RestorePopup(info.restoreArgs) ? popup : nullptr;
}

bool PopupManager::MayClose(std::string_view contentType) const {
  // With no active view the answer is yes, and the `Close` or `CloseNow` that follows finds no
  // popup and returns.
  if (!ActiveView() || CompareActiveContentType(contentType)) return true;
  kLog.Warning(fmt::format("Popup is NOT active: {}", contentType));
  return false;
}

void PopupManager::Close(std::string_view contentType) {
  if (MayClose(contentType)) Close();
}

void PopupManager::Close() {
  kLog.Debug("Closing...");
  const Ref<PopupView> popup = ActivePopupView();
  if (!popup || popup->IsClosing()) return;
  ContentManagerBase::Close();
  kLog.Warning("Closing active view...", "Close");
  popup->ClosePopup();
}

void PopupManager::CloseNow(std::string_view contentType) {
  if (MayClose(contentType)) CloseNow();
}

void PopupManager::CloseNow() {
  kLog.Debug("Closing Now!");
  const Ref<PopupView> popup = ActivePopupView();
  if (!popup) return;
  // For a popup that is already closing, `Close` has done the base class's part, so only the rest
  // of the animation is cut short.
  if (!popup->IsClosing()) ContentManagerBase::Close();
  kLog.Warning("Closing active view Now!", "Close");
  popup->ClosePopupNow();
}

void PopupManager::CloseButtonClicked() {
  if (!ActivePopupView()) return kLog.Error("ActivePopupView is NULL!");
  ActivePopupView()->CloseButtonClicked();
}

void PopupManager::ContentClosed(bool isSuccess) {
  ContentManagerBase::ContentClosed(isSuccess);
  // Runs whatever `isSuccess` says, and with an empty list too: that last run is what raises
  // `AllPopupsClosed`.
  CoroutineController::DoAfterFixedUpdate({this, [this] { StartOpening(); }});
}

}  // namespace app_shell
