/*
 * Finds the three managers on demand, keeps them in state shared by the whole class, and turns the
 * back key into navigation. On the main menu the key runs the full escape handling; elsewhere it
 * can do no more than dismiss a popup. HandleEscapeButton may also be called directly, and then it
 * leads from another panel to the main menu.
 */
#include "app_shell/navigation/nav.h"

#include <chrono>
#include <optional>

#include "engine/application.h"
#include "engine/core/class_state.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace app_shell {
namespace {

struct State {
  Ref<PanelManager> panel;
  Ref<PopupManager> popup;
  Ref<OverlayManager> overlay;
  std::optional<UtcTime> lastQuitRequested;
};

template <class Manager>
Ref<Manager> FindOnce(Ref<Manager>& cached) {
  // A search that finds nothing is not remembered, so the next call searches again.
  if (!cached) cached = Scene::Find<Manager>();
  return cached;
}

bool IsOnMainMenu() { return Nav::Panel()->CompareActiveContentType(CommonContentTypes::kMainMenuPanel); }

void DismissPopup() {
  const Ref<PopupView> popup = Nav::Popup()->ActivePopupView();
  if (popup && popup->CloseButton()) Nav::Popup()->Close();
}

void RequestQuit() {
  constexpr std::chrono::milliseconds kDoublePress(1000);
  std::optional<UtcTime>& last = ClassState<State>().lastQuitRequested;
  // The comparison is strict: calls at 0 and 900 ms quit, while calls at 0 and 1000 ms do not, and
  // the second of those starts a new wait.
  if (last && Time::UtcNow() - *last < kDoublePress) {
    Application::Quit();
  } else {
    last = Time::UtcNow();
  }
}

}  // namespace

Ref<PanelManager> Nav::Panel() { return FindOnce(ClassState<State>().panel); }

Ref<PopupManager> Nav::Popup() { return FindOnce(ClassState<State>().popup); }

Ref<OverlayManager> Nav::Overlay() { return FindOnce(ClassState<State>().overlay); }

void Nav::HandleEscapeButton() {
  DismissPopup();
  if (IsOnMainMenu()) {
    RequestQuit();
  } else if (Panel()->ActiveView()) {
    Panel()->ChangePanel(CommonContentTypes::kMainMenuPanel);
  }
}

void Nav::Update() {
  if (!Input::WasPressed(Key::Back)) return;
  // From any other panel, going back would throw a reward away or lay the menu over a running battle.
  if (IsOnMainMenu()) {
    HandleEscapeButton();
  } else {
    DismissPopup();
  }
}

}  // namespace app_shell
