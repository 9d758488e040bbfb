#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app_shell/navigation/content_manager_base.h"
#include "app_shell/navigation/content_type_list.h"
#include "app_shell/navigation/popup_view.h"
#include "app_shell/navigation/stack_queue.h"

namespace app_shell {

/// The layer of popups. Callers register a request; it waits until no popup is open, the switch is on and the active
/// panel does not hold it back, and opens at the end of a later frame. The manager's object needs a canvas.
class PopupManager final : public ContentManagerBase {
 public:
  using PanelBlackListDictionary = foundation::SerializableDictionary<std::string, ContentTypeList>;

  struct Fields {
    ContentTypeList popupsWithTransparentBackground;
    /// Behind these the dim lets presses through.
    ContentTypeList popupsWithNoRaycastingBackground;
    /// For a panel, the popups that wait while it is open.
    PanelBlackListDictionary panelBlackListDictionary;
    /// Of each of these only one may be open or waiting.
    ContentTypeList noDuplicateList;
  };

  /// A waiting request.
  struct ViewInfo {
    static ViewInfo CreateOpenInfo(std::shared_ptr<PopupParams> parameters) {
      return {.params = std::move(parameters)};
    }
    /// With the params of that popup's last opening; null ones if it has had none.
    static ViewInfo CreateRestoreInfo(std::string_view contentType, std::any restoreArgs);

    std::shared_ptr<PopupParams> params;
    /// Whether it shows a popup again as it was.
    bool restore = false;
    std::any restoreArgs;
  };

  explicit PopupManager(Fields fields) : _fields(std::move(fields)) {}

  const ContentTypeList& PopupsWithTransparentBackground() const { return _fields.popupsWithTransparentBackground; }
  const ContentTypeList& PopupsWithNoRaycastingBackground() const { return _fields.popupsWithNoRaycastingBackground; }

  Ref<PopupView> ActivePopupView() const { return ActiveView().As<PopupView>(); }
  Ref<PopupView> GetPopupView(std::string_view contentType) const { return ViewOf<PopupView>(contentType); }
  int CurrentOrder() const;

  /// A request was accepted and is about to join the list.
  Event<>& IncomingPopupScreen() { return _incomingPopupScreen; }
  /// No popup is open and none waits. Not raised while the switch is off.
  Event<>& AllPopupsClosed() { return _allPopupsClosed; }

  /// The switch: while it is off, every request waits.
  bool ShouldOpenPopup() const { return _shouldOpenPopup; }
  void SetShouldOpenPopup(bool shouldOpen) { _shouldOpenPopup = shouldOpen; }

  /// While it could not open anyway, a request goes to the front whatever it asks for.
  void Register(std::string_view contentType, NavigationType navigationType = NavigationType::Stack);
  void Register(const std::shared_ptr<PopupParams>& popupToBeOpened);
  /// Puts a popup that was shown before at the front. False if it never was.
  bool Restore(std::string_view contentType, std::any restoreArgs = {});

  bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
  bool ExistsInQueue(std::string_view contentType) const;
  /// An open popup stays.
  void EmptyQueue() { _waitStackQueue.Clear(); }

  /// Whether the active panel holds that popup back.
  bool IsBlacklisted(std::string_view contentType) const;
  /// Whether the switch and the active panel let the front request open. With the flag, one that the panel holds
  /// back is looked at again only when the next panel opens.
  bool ShouldOpen(bool shouldRegisterForPanelOpen = false);

  /// These open at once, past the list and its rules. Empty if the popup did not open.
  Ref<ContentBase> Open(std::string_view contentType, NavigationType navigationType = NavigationType::Stack);
  Ref<ContentBase> Open(const std::shared_ptr<PopupParams>& popupParams);
  Ref<ContentBase> Restore(const ViewInfo& info);

  /// Does nothing for a popup that is closing already.
  void Close() override;
  /// Refused with a warning if another popup is open.
  void Close(std::string_view contentType);
  /// Without the animation.
  void CloseNow();
  void CloseNow(std::string_view contentType);
  void CloseButtonClicked();

 private:
  void Start() override;
  void ContentClosed(bool isSuccess) override;

  void StartOpening(bool skipAnimations = false);
  Routine OpenFromQueue(bool skipAnimations);
  /// Makes the popup the active view, ready to be shown.
  Ref<PopupView> Prepare(const std::shared_ptr<PopupParams>& popupParams);
  /// Warns if not.
  bool MayClose(std::string_view contentType) const;

  void WaitForNextPanel();
  void PanelOnOpened() { StartOpening(); }
  /// False if the active panel has no animations to wait for.
  bool WaitForPanelAnimations();
  void OnAllPanelAnimationsFinished() { StartOpening(true); }

  Fields _fields;
  Event<> _incomingPopupScreen;
  Event<> _allPopupsClosed;
  StackQueue<ViewInfo> _waitStackQueue;
  int _parentOrder = 0;
  bool _shouldOpenPopup = true;
};

}  // namespace app_shell
