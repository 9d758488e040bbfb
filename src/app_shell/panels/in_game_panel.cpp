/*
 * Ties the battle's HUD to the session while the panel is open. `Open` fills in the level and
 * waits for the first scoreboard change, which shows the scoreboard and sets it up. `Close` undoes
 * this, and other code reaches the banner through `Active`.
 */
#include "app_shell/panels/in_game_panel.h"

#include <utility>

#include <fmt/format.h>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/popups/settings_popup.h"
#include "battle/session/scoreboard.h"
#include "battle/session/session_controller.h"
#include "game_data/player/player_data.h"

namespace app_shell {

Ref<InGamePanel> InGamePanel::Active() { return Nav::Panel()->ActiveView().As<InGamePanel>(); }

void InGamePanel::Open(const std::shared_ptr<PanelParams>& panelParams) {
  InitializeElements();
  RegisterEvents();
  // Hidden until there is a score to show, also when an earlier battle left it visible.
  _fields.scoreboard->Object().SetActive(false);
  PanelView::Open(panelParams);
}

void InGamePanel::Close() {
  PanelView::Close();
  // Stops listening first, so that a late change cannot set up the scoreboard again after its
  // disposal.
  UnregisterEvents();
  DisposeElements();
}

void InGamePanel::InitializeElements() const {
  const bool isTutorial = InGameController::Instance()->IsTutorial();
  _fields.levelText->SetText(isTutorial ? "Tutorial"
                                        : fmt::format("LEVEL {}", game_data::PlayerData::FixedPlayerLevel()));
  _fields.settingsButton->SetActive(!isTutorial);
}

void InGamePanel::RegisterEvents() {
  // One notice is enough, because `Setup` hands the session's scoreboard to the element.
  battle::Scoreboard::ScoreboardChanged().AddOnce(this, &InGamePanel::OnFirstScoreBoard);
}

// Also needed when no score ever came, since the one-time handler is then still waiting.
void InGamePanel::UnregisterEvents() const { battle::Scoreboard::ScoreboardChanged().RemoveAll(this); }

void InGamePanel::OnFirstScoreBoard() const {
  _fields.scoreboard->Object().SetActive(true);
  _fields.scoreboard->Setup(battle::SessionController::Scoreboard());
}

void InGamePanel::ShowInfo(std::string_view text, Action onStartAction, Action onCompleteAction, bool staysForever,
                           float stayDuration) const {
  _fields.successWords->ShowInfo(text, std::move(onStartAction), std::move(onCompleteAction), staysForever,
                                 stayDuration);
}

void InGamePanel::OpenSettings() { Nav::Popup()->Register(SettingsPopup::kContentType, NavigationType::Stack); }

}  // namespace app_shell
