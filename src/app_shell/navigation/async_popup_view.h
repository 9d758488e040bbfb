#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_shell/navigation/popup_view.h"
#include "engine/core/date.h"

namespace app_shell {

struct AsyncPopupParams : PopupParams {
  static constexpr int kNoDeadline = -1;

  explicit AsyncPopupParams(std::string_view type, int waitTime = kNoDeadline, bool showLoading = true,
                            std::string_view loadingType = {}, NavigationType navigation = NavigationType::Queue,
                            bool force = false);
  /// The same request, but for its callbacks.
  AsyncPopupParams(const PopupParams& popupParams, int waitTime);

  /// How long the content may take before the popup gives up.
  int waitTimeInSeconds;
  bool showLoadingOverlay;
  std::string loadingOverlayContentType;
};

/// A popup that needs time to prepare its content. It holds the popup layer from the start, but stays hidden behind
/// a loading overlay until the content is ready, and closes if its deadline passes first.
class AsyncPopupView : public PopupView {
 public:
  using PopupView::PopupView;

  bool OpenPopup(const std::shared_ptr<PopupParams>& popupParams) override;
  void OnOpened() override;
  void CloseButtonClicked() override;
  void ClosePopup() override;
  void ClosePopupNow() override;

 protected:
  /// Null for a request that came with plain params.
  virtual bool CheckRequiredConditions(const AsyncPopupParams* /*asyncPopupParams*/) { return true; }
  virtual Routine InitializeContent();

 private:
  Routine WatchDeadline(std::optional<UtcTime> toBeClosedAt);
  void OnContentFinished(bool isStopped);
  void OnLoadingPopupClosed(std::string_view contentType);
  void Show();
  void StopPreparing();

  std::shared_ptr<AsyncPopupParams> _popupParams;
  bool _isPreparing = false;
  bool _popupOpened = false;
};

}  // namespace app_shell
