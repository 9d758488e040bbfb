/*
 * Decides what each menu button does when pressed and when it may be pressed or marked. Apart from
 * the one that starts a battle, they open their popups through `TogglePopup`, so a second press
 * closes what the first one opened.
 */
#include "app_shell/panels/menu_buttons.h"

#include "app_shell/flow/level_behaviour.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/menu_popup_params.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "battle/session/session_controller.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using game_data::PlayerData;

bool HasWonALevel() { return PlayerData::FixedPlayerLevel() > 0; }

bool IsNextUpgradeAffordable() {
  constexpr int kUpgradesOnSale = 70;
  const int bought = PlayerData::PlayerOutOfGameUpgradeLevel();
  // The number bought also picks the next upgrade: with 69 bought, the cost at 69 is compared with
  // the currency. At 70 the answer is no before a cost is asked for.
  return bought < kUpgradesOnSale &&
         game_data::StatHelper::GetOutUpgradeCost(bought) <= static_cast<float>(PlayerData::PlayerOutOfGameCurrency());
}

}  // namespace

void BattleButton::OnPressed() {
  Nav::Popup()->Close();
  Nav::Popup()->SetShouldOpenPopup(false);
  battle::SessionController::StartSession();
}

void UpgradeButton::OnEnable() { EnableExclamationMark(IsNextUpgradeAffordable()); }

void UpgradeButton::OnPressed() {
  if (TogglePopup(std::make_shared<OutOfGameUpgradesPopupParams>(OutOfGameUpgradesPopup::kContentType))) {
    // The mark goes once the press has had an effect, and affordability is checked again only at
    // the next `OnEnable`.
    EnableExclamationMark(false);
  }
}

void MapButton::Initialize() {
  ToggleInteraction(HasWonALevel());
  // Listens only while the button is still locked.
  if (!HasWonALevel()) LevelBehaviour::Completed().Add(this, &MapButton::OnLevelComplete);
  MainMenuButton::Initialize();
}

void MapButton::Dispose() {
  LevelBehaviour::Completed().Remove(this, &MapButton::OnLevelComplete);
  MainMenuButton::Dispose();
}

void MapButton::OnPressed() { TogglePopup(std::make_shared<MapPopupParams>(MapPopup::kContentType)); }

void MapButton::OnLevelComplete() {
  // A completed level that leaves the player's level at 0 does not unlock the map, and the button
  // keeps listening.
  if (!HasWonALevel()) return;
  LevelBehaviour::Completed().Remove(this, &MapButton::OnLevelComplete);
  ToggleInteraction(true);
}

void LockedButton::OnPressed() { TogglePopup(std::make_shared<PopupParams>(ComingSoonPopup::kContentType)); }

}  // namespace app_shell
