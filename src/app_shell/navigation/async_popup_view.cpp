/*
 * Delays the opening of a popup until its content coroutine has finished, with a second coroutine
 * watching the deadline. OpenPopup starts both, usually behind a loading overlay. When the content
 * is ready, the deadline is stopped, the overlay is closed, and its Closed event leads to Show.
 * Closing the popup at any stage goes through StopPreparing, which undoes whatever is still
 * pending.
 */
#include "app_shell/navigation/async_popup_view.h"

#include <chrono>
#include <utility>

#include "app_shell/navigation/nav.h"
#include "engine/time/time.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

using foundation::CoroutineController;

constexpr foundation::KovLog kLog("AsyncPopupView", foundation::DebugLevels::Info);
// Both keys are shared by all views of this class, so stopping by key relies on one popup
// preparing at a time.
constexpr std::string_view kContentKey = "AsyncPopupView_InitializeContent";
constexpr std::string_view kDeadlineKey = "AsyncPopupView_WatchDeadline";

std::optional<UtcTime> DeadlineOf(const AsyncPopupParams& params) {
  if (params.waitTimeInSeconds == AsyncPopupParams::kNoDeadline) return std::nullopt;
  return Time::UtcNow() + std::chrono::seconds(params.waitTimeInSeconds);
}

}  // namespace

AsyncPopupParams::AsyncPopupParams(std::string_view type, int waitTime, bool showLoading, std::string_view loadingType,
                                   NavigationType navigation, bool force)
    : PopupParams(type, navigation, force),
      waitTimeInSeconds(waitTime),
      showLoadingOverlay(showLoading),
      loadingOverlayContentType(loadingType.empty() ? CommonContentTypes::kLoadingOverlay : loadingType) {}

AsyncPopupParams::AsyncPopupParams(const PopupParams& popupParams, int waitTime)
    : AsyncPopupParams(popupParams.contentType, waitTime, true, {}, popupParams.navigationType, popupParams.forceShow) {
}

bool AsyncPopupView::OpenPopup(const std::shared_ptr<PopupParams>& popupParams) {
  _popupOpened = false;
  const auto given = std::dynamic_pointer_cast<AsyncPopupParams>(popupParams);
  // Plain params are dereferenced here, so the pointer must not be null. They get no deadline.
  _popupParams = given ? given : std::make_shared<AsyncPopupParams>(*popupParams, AsyncPopupParams::kNoDeadline);
  Initialize(_popupParams);
  // Checked before anything is started, so a refusal has no coroutine or overlay to undo.
  if (!CheckRequiredConditions(given.get())) {
    Close();
    return false;
  }

  _isPreparing = true;
  if (_popupParams->showLoadingOverlay) {
    const auto loading = std::make_shared<OverlayParams>(_popupParams->loadingOverlayContentType, false);
    loading->showBackgroundImage = false;
    Nav::Overlay()->Open(loading);
  }
  // Started before the content, so that content which finishes at once still finds a deadline to
  // stop.
  CoroutineController::StartCoroutine(this, WatchDeadline(DeadlineOf(*_popupParams)), {.key = kDeadlineKey});
  CoroutineController::StartCoroutine(this, InitializeContent(),
                                      {.key = kContentKey, .onFinished = {this, &AsyncPopupView::OnContentFinished}});
  // True means that the preparation has begun, not that the popup is visible.
  return true;
}

Routine AsyncPopupView::InitializeContent() { co_await NextFrame(); }

// Without a deadline it loops until it is stopped. Otherwise it checks about every 0.1 seconds of
// real time, so the popup may close slightly late.
Routine AsyncPopupView::WatchDeadline(std::optional<UtcTime> toBeClosedAt) {
  constexpr float kInterval = 0.1f;
  while (!toBeClosedAt || Time::UtcNow() <= *toBeClosedAt) co_await RealSeconds(kInterval);
  kLog.Info("Waiting timer has finished. Closing popup!");
  // This also stops the present coroutine by its key, so it has to be the last step.
  ClosePopup();
}

void AsyncPopupView::OnContentFinished(bool isStopped) {
  // Stopped content comes from StopPreparing, and the popup must not appear after that.
  if (isStopped) return;
  CoroutineController::StopIfRunning(kDeadlineKey);
  _isPreparing = false;
  // With no overlay to wait for, no Closed event would lead to Show.
  if (!_popupParams->showLoadingOverlay || !Nav::Overlay()->ActiveView()) return Show();
  // Added before Close, so that an event raised during that call is not missed.
  Nav::Overlay()->Closed().Add(this, &AsyncPopupView::OnLoadingPopupClosed);
  Nav::Overlay()->Close();
}

void AsyncPopupView::OnLoadingPopupClosed(std::string_view contentType) {
  // Another overlay may close first, so the wait goes on until the type matches.
  if (contentType != _popupParams->loadingOverlayContentType) return;
  Nav::Overlay()->Closed().Remove(this, &AsyncPopupView::OnLoadingPopupClosed);
  Show();
}

// Calls the base version by name, since the override would start the preparation again.
void AsyncPopupView::Show() { PopupView::OpenPopup(_popupParams); }

void AsyncPopupView::OnOpened() {
  PopupView::OnOpened();
  _popupOpened = true;
}

void AsyncPopupView::CloseButtonClicked() {
  // Clicks are ignored until OnOpened has run.
  if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::ClosePopup() {
  StopPreparing();
  PopupView::ClosePopup();
}

void AsyncPopupView::ClosePopupNow() {
  StopPreparing();
  PopupView::ClosePopupNow();
}

void AsyncPopupView::StopPreparing() {
  // Removed ahead of the flag check, because the flag is already false while the popup waits for
  // its overlay to close.
  Nav::Overlay()->Closed().Remove(this, &AsyncPopupView::OnLoadingPopupClosed);
  // The flag is cleared before the coroutines are stopped, so a nested call does not repeat the
  // work.
  if (!std::exchange(_isPreparing, false)) return;
  CoroutineController::StopIfRunning(kContentKey);
  CoroutineController::StopIfRunning(kDeadlineKey);
  Nav::Overlay()->Close();
}

}  // namespace app_shell
