/*
 * Hosts one level at a time: picks its template, instantiates it, shows the first panel and
 * listens for the level's completion. Completion leads through a short delay to the game-over
 * panel, whose action raises the event that the game has ended. A restart raises that event
 * directly. The host doesn't load the next level by itself; whoever hears the event must dispose
 * of this one and initialize again.
 */
#include "app_shell/flow/in_game_controller.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/panels/game_over_panel_params.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "battle/session/session_controller.h"
#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/scene/resources.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "foundation/routines/coroutine_controller.h"
#include "game_data/game_config.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/formula.h"

namespace app_shell {
namespace {

using game_data::GameConfig;
using game_data::PlayerData;

// Seconds between the level's completion and the game-over panel.
constexpr float kGameOverDelay = 1;
/// A lost battle pays only if it took longer than this, the seconds until the panel included.
constexpr float kShortestPaidLoss = 60;

struct State {
  Event<> gameStarted;
  Event<bool> gameEnded;
};

}  // namespace

std::string InGameController::LevelPath(std::string_view name) { return fmt::format("Levels/Level_{}", name); }

Event<>& InGameController::GameStarted() { return ClassState<State>().gameStarted; }

Event<bool>& InGameController::GameEnded() { return ClassState<State>().gameEnded; }

// The callback runs once the level reports that it is initialized, after the panel has changed and
// the start of the game has been announced.
void InGameController::Initialize(Action callback) {
  const Ref<Template> level =
      PlayerData::TutorialPlayed() ? GetLevelToLoad(PlayerData::FixedPlayerLevel()) : GetTutorialLevelToLoad();
  const auto onInitialized = [this, callback = std::move(callback)] {
    // The tutorial goes straight into battle, while other levels wait behind the main menu.
    Nav::Panel()->ChangePanel(IsTutorial() ? GameContentTypes::kInGamePanel : GameContentTypes::kMainMenuPanel);
    StartGame();
    callback();
  };
  // Or the pools would stay as large as the most crowded battle so far has made them.
  foundation::TalObjectPoolManager::DestroyPooled();
  // Assigned before the level is initialized, because the callback may run within that call and
  // code it reaches may ask for the current level.
  _currentLevel = level->Instantiate().Get<LevelBehaviour>();
  _currentLevel->Initialize({this, onInitialized});
}

// Needs a level that has been initialized, as there is no check for an empty one. The level cleans
// up while its object still exists.
void InGameController::Dispose() {
  _currentLevel->Dispose();
  _currentLevel->Object().Destroy();
  // A battle that never got through its introduction has left the switch off.
  Nav::Popup()->SetShouldOpenPopup(true);
}

// Counts as a loss, but skips the delay, the reward and the game-over panel. Listening stops
// first, so that a late completion of the same level can't end the game a second time.
void InGameController::RestartLevel() {
  UnRegisterEvents();
  GameEnded().Invoke(false);
}

Ref<Template> InGameController::GetLevelToLoad(int playerLevel) const {
  // The list repeats once the player has passed its end: with 5 levels, player level 7 gives (7 -
  // 1) % 5 = 1, the second entry. The check for at least 1 keeps a negative number out of the
  // unsigned remainder.
  if (playerLevel >= 1 && !Levels().empty()) return LoadOrFallBack(Levels()[(playerLevel - 1) % Levels().size()]);
  Log::Error("There is no level {}; the first level is loaded instead.", playerLevel);
  return FirstLoadableLevel();
}

// A missing template is logged and replaced, so that one bad entry in the list doesn't stop the
// game.
Ref<Template> InGameController::LoadOrFallBack(std::string_view name) const {
  if (const Ref<Template> level = Resources::LoadTemplate(LevelPath(name))) return level;
  Log::Error("{} is missing; the first level is loaded instead.", LevelPath(name));
  return FirstLoadableLevel();
}

// Tries the names in order and takes the first that loads, which need not be the first listed.
// With an empty list it throws straight away.
Ref<Template> InGameController::FirstLoadableLevel() const {
  for (const std::string& name : Levels()) {
    if (const Ref<Template> level = Resources::LoadTemplate(LevelPath(name))) return level;
  }
  throw FatalError("None of the listed levels can be loaded.");
}

int InGameController::EarnedDiamonds(bool success) {
  // A loss at exactly 60 seconds still pays nothing. A win pays whatever its length.
  if (!success && battle::SessionController::SessionTotalTime() <= kShortestPaidLoss) return 0;
  const double reward = CalculateReward(PlayerData::PlayerOutOfGameUpgradeLevel());
  // The formula may yield more than an int can hold, and converting such a value would be
  // undefined; a negative reward becomes 0.
  return static_cast<int>(std::clamp<double>(reward, 0, std::numeric_limits<int>::max()));
}

float InGameController::CalculateReward(int level) {
  return game_data::ApplyFormula(GameConfig::GameOverRewardBase(), GameConfig::GameOverRewardFormula(), level);
}

// Listens before announcing the start, so that a level completed by one of the listeners is still
// noticed.
void InGameController::StartGame() {
  RegisterEvents();
  GameStarted().Invoke();
}

void InGameController::RegisterEvents() { LevelBehaviour::Completed().Add(this, &InGameController::OnLevelCompleted); }

void InGameController::UnRegisterEvents() {
  LevelBehaviour::Completed().Remove(this, &InGameController::OnLevelCompleted);
}

// The routine started here only gets to the panel after its delay, so the active tutorial is
// stopped before the panel shows.
void InGameController::OnLevelCompleted(bool isSuccess) {
  EndGame(isSuccess);
  TutorialController::Instance()->StopActiveTutorial();
}

void InGameController::EndGame(bool success) {
  // One completion is enough: a second would start another routine and end the game twice.
  UnRegisterEvents();
  foundation::CoroutineController::StartCoroutine(this, EndGameRoutine(success));
}

Routine InGameController::EndGameRoutine(bool success) {
  co_await Seconds(kGameOverDelay);
  Log::Info("GameoverPanel");
  // Worked out after the delay, so for a loss the session time is read now and not at the moment
  // of defeat.
  const int earned = IsTutorial() ? GameOverPanelParams::kNoReward : EarnedDiamonds(success);
  // The battle's currency doesn't carry over into the next level.
  PlayerData::SetCurrencyAmount(0);
  // The end of the game is announced by the panel's action and not here, so the level stays in
  // place behind the panel until then.
  Nav::Panel()->ChangePanel(
      std::make_shared<GameOverPanelParams>(success, earned, Action(this, [success] { GameEnded().Invoke(success); })));
}

}  // namespace app_shell
