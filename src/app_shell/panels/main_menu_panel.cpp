/*
 * Brings up the menu with its scenery, its camera and its buttons, and takes down the scenery and
 * the buttons again on closing. The buttons are gathered once in `Awake`, so one added later would
 * get no clicks.
 */
#include "app_shell/panels/main_menu_panel.h"

#include <fmt/format.h>

#include "battle/camera/camera_controller.h"
#include "engine/scene/scene_object.h"
#include "game_data/player/player_data.h"

namespace app_shell {

void MainMenuPanel::Awake() { _menuButtons = Object().GetAllInChildren<MainMenuButton>(); }

void MainMenuPanel::Open(const std::shared_ptr<PanelParams>& panelParams) {
  PanelView::Open(panelParams);
  ToggleEnvironment(true);
  battle::CameraController::ChangeCamera(_fields.castleCamera, true);
  for (const Ref<MainMenuButton>& button : _menuButtons) button->Initialize();
  _fields.levelText->SetText(fmt::format("Lvl. {}", game_data::PlayerData::FixedPlayerLevel()));
}

void MainMenuPanel::Close() {
  PanelView::Close();
  // Pairs with `Initialize` in `Open`; without it, each reopening would add another click handler.
  for (const Ref<MainMenuButton>& button : _menuButtons) button->Dispose();
  ToggleEnvironment(false);
}

void MainMenuPanel::ToggleEnvironment(bool toggle) const { _fields.environment->SetActive(toggle); }

}  // namespace app_shell
