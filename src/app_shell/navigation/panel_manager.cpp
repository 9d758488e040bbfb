/*
 * Opens, closes and swaps the views of the panel layer. Open refuses while a panel is active, so
 * ChangePanel closes the present one first and opens the next from the callback of CloseAndDo,
 * once the layer is empty. If no panel is open, that callback runs at once.
 */
#include "app_shell/navigation/panel_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/kov_log.h"

namespace app_shell {
namespace {

constexpr foundation::KovLog kLog("PanelManager", foundation::DebugLevels::Info);

}  // namespace

Ref<PanelView> PanelManager::GetPanelView(std::string_view contentType) const {
  if (const Ref<ContentBase>* view = Definitions().TryGetValue(contentType)) return view->As<PanelView>();
  throw std::invalid_argument(fmt::format("Content type {} is not defined as a panel!", contentType));
}

Ref<ContentBase> PanelManager::Open(std::string_view contentType) {
  return Open(std::make_shared<PanelParams>(contentType));
}

Ref<ContentBase> PanelManager::Open(const std::shared_ptr<PanelParams>& panelParams) {
  if (const Ref<PanelView> active = ActivePanelView()) {
    kLog.Error(active->ContentType() + " is ALREADY opened. Close it or use ChangePanel");
    return {};
  }
  const Ref<PanelView> panel = Initialize(panelParams).As<PanelView>();
  if (!panel) return {};
  kLog.Debug("Opening Panel: " + panelParams->contentType);
  panel->OpenPanel(panelParams);
  return panel;
}

void PanelManager::ChangePanel(std::string_view contentType) {
  ChangePanel(std::make_shared<PanelParams>(contentType));
}

void PanelManager::ChangePanel(const std::shared_ptr<PanelParams>& panelParams) {
  // Asking for the panel that is already open does nothing, even with different params;
  // UpdateContent is the way to hand it new ones. The params must not be null, as they are read
  // straight away.
  if (CompareActiveContentType(panelParams->contentType)) return;
  kLog.Debug("Changing Panel To: " + panelParams->contentType);
  // The lambda holds a share of the params, which keeps them alive until the old panel has closed.
  CloseAndDo({this, [this, panelParams] { Open(panelParams); }});
}

void PanelManager::Close() {
  ContentManagerBase::Close();
  // Looked up after Closing has been raised, so a panel that a listener has already closed is not
  // closed again.
  if (const Ref<PanelView> panel = ActivePanelView()) {
    kLog.Debug("Closing Panel: " + panel->ContentType());
    panel->ClosePanel();
  }
}

void PanelManager::ContentClosed(bool isSuccess) {
  if (const Ref<PanelView> panel = ActivePanelView()) {
    // Must come before the base call, after which ActivePanelView is empty.
    _previousPanelView = panel;
    kLog.Debug("Panel Closed: " + panel->ContentType());
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

}  // namespace app_shell
