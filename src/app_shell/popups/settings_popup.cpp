/*
 * Connects the settings switches to the stored player data and to what they control, and holds
 * back battlefield touches while the popup is up. Awake wires the switches once; each opening then
 * sets them from the stored values, which runs the same handlers as a press. Both ways of closing
 * give the touches back.
 */
#include "app_shell/popups/settings_popup.h"

#include "app_shell/flow/duncrest_level_behaviour.h"
#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "engine/audio/audio.h"
#include "foundation/input/input_controller.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using game_data::PlayerData;

// Camera and input are switched together, so one is not left on without the other.
void ToggleBattlefieldTouches(bool on) {
  if (on) {
    battle::InGameCamera::Enable();
  } else {
    battle::InGameCamera::Disable();
  }
  foundation::InputController::Instance()->Toggle(on);
}

}  // namespace

void SettingsPopup::Awake() {
  _fields.soundSwitch->SwitchedOn().Add(this, [] { SetVolume(true); });
  _fields.soundSwitch->SwitchedOff().Add(this, [] { SetVolume(false); });
  _fields.hapticSwitch->SwitchedOn().Add(this, [this] { SetHaptic(true); });
  _fields.hapticSwitch->SwitchedOff().Add(this, [this] { SetHaptic(false); });
  _fields.restartButton->Clicked().Add(this, &SettingsPopup::RestartLevel);
}

bool SettingsPopup::OpenPopup(const std::shared_ptr<PopupParams>& popupParams) {
  ToggleBattlefieldTouches(false);
  return PopupView::OpenPopup(popupParams);
}

void SettingsPopup::Open(const std::shared_ptr<PopupParams>& popupParams) {
  PopupView::Open(popupParams);
  // Initialize raises the switch's events even if nothing changed. The handlers therefore store
  // the same value again, and also apply the volume and pick the haptic image, so the switches
  // need their listeners from Awake by now.
  _fields.soundSwitch->Initialize(PlayerData::SoundEnabled());
  _fields.hapticSwitch->Initialize(PlayerData::HapticEnabled());
}

void SettingsPopup::ClosePopup() {
  PopupView::ClosePopup();
  // Touches return as soon as the closing begins, without waiting for it to finish.
  ToggleBattlefieldTouches(true);
}

void SettingsPopup::ClosePopupNow() {
  // A popup already on its way out has had its touches restored by ClosePopup, so this covers the
  // one closed without that step.
  if (!IsClosing()) ToggleBattlefieldTouches(true);
  PopupView::ClosePopupNow();
}

void SettingsPopup::ApplyStoredVolume() { Audio::SetListenerVolume(PlayerData::SoundEnabled() ? 1 : 0); }

// Stores the choice first, since ApplyStoredVolume reads it back from the player's data.
void SettingsPopup::SetVolume(bool volume) {
  PlayerData::SetSoundEnabled(volume);
  ApplyStoredVolume();
}

void SettingsPopup::ToggleVolume() { SetVolume(!PlayerData::SoundEnabled()); }

void SettingsPopup::SetHaptic(bool active) const {
  PlayerData::SetHapticEnabled(active);
  _fields.enabledHapticImage->SetActive(active);
  _fields.disabledHapticImage->SetActive(!active);
}

void SettingsPopup::ToggleHaptic() const { SetHaptic(!PlayerData::HapticEnabled()); }

void SettingsPopup::RestartLevel() {
  // A further press while the popup is closing must not end the session and complete the level a
  // second time.
  if (IsClosing()) return;
  const auto level = InGameController::Instance()->CurrentLevel().As<DuncrestLevelBehaviour>();
  // First, or the session's end would start the usual completion with its game-over panel.
  level->UnregisterEvents();
  battle::SessionController::EndSession(false);
  level->Complete(false, true, 0);
  Nav::Popup()->Close();
}

}  // namespace app_shell
