/*
 * Forwards the battle's requests to the cross-fade, the panel and popup navigation, the defeat
 * timer and the level host. It keeps no state of its own: the singletons are looked up at each
 * call and used without a check, so they must have woken before the battle asks for anything.
 */
#include "app_shell/flow/battle_shell.h"

#include <memory>
#include <utility>

#include "app_shell/flow/crossfade_behaviour.h"
#include "app_shell/flow/in_game_controller.h"
#include "app_shell/hud/defeat_timer.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/popups/upgrade_spawn_popup.h"

namespace app_shell {

void BattleShell::BeginTransition(Action onCovered) {
  CrossfadeBehaviour::Instance()->BeginTransition(std::move(onCovered));
}

void BattleShell::EndTransition(Action onUncovered) {
  CrossfadeBehaviour::Instance()->EndTransition(std::move(onUncovered));
}

void BattleShell::ShowBattlePanel() { Nav::Panel()->ChangePanel(GameContentTypes::kInGamePanel); }

void BattleShell::ClosePopup() { Nav::Popup()->Close(); }

void BattleShell::ClosePopupAndDo(Action onClosed) { Nav::Popup()->CloseAndDo(std::move(onClosed)); }

void BattleShell::ResumePopups() {
  // The queue is emptied while popups may still be held back, and only then may they open again.
  Nav::Popup()->EmptyQueue();
  Nav::Popup()->SetShouldOpenPopup(true);
}

void BattleShell::RequestUnitPopup(battle::UnitSpawnController& spawner) {
  Nav::Popup()->Register(std::make_shared<UpgradeSpawnPopupParams>(spawner));
}

void BattleShell::ToggleDefeatTimer(bool shown) { DefeatTimer::Toggle(shown); }

void BattleShell::SetDefeatTime(float secondsLeft) { DefeatTimer::UpgradeTimerText(secondsLeft); }

bool BattleShell::IsTutorial() const { return InGameController::Instance()->IsTutorial(); }

Ref<SceneObject> BattleShell::LevelRoot() const {
  const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
  // The result is null while no level is loaded, so the caller has to check it.
  return level ? &level->Object() : nullptr;
}

// The event belongs to the class and not to one level, so it can be listened to before a level
// exists.
Event<bool>& BattleShell::LevelCompleted() { return LevelBehaviour::Completed(); }

}  // namespace app_shell
