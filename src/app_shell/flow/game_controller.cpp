#include "app_shell/flow/game_controller.h"

#include <optional>
#include <utility>

#include "app_shell/flow/crossfade_behaviour.h"
#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/core/saturating_add.h"
#include "engine/time/time.h"
#include "foundation/routines/coroutine_controller.h"
#include "foundation/stats/player_stats.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "gm_client/progress/kov_gm_player_progress.h"

namespace app_shell {
namespace {

using battle::SessionController;
using foundation::PlayerStats;
using game_data::PlayerData;
using gm_client::KovGm;
using gm_client::ProgressStatus;

constexpr int kFrameRate = 60;

struct State {
  Event<bool> initialized;
  Event<> insufficientFundOccured;
};

void CreateLevel() {
  InGameController::Instance()->Initialize({EngineLifetime(), [] { CrossfadeBehaviour::Instance()->EndTransition(); }});
}

void RemoveLevel() {
  Nav::Panel()->Close();
  InGameController::Instance()->Dispose();
}

void ReportGame(bool success) {
  if (!PlayerData::FirstLevelCompleted()) {
    gm_client::KovAnalyticsController::ReportFirstLevelCompleted();
    PlayerData::SetFirstLevelCompleted(true);
  }
  KovGm::PlayerProgress().StopProgress(success ? ProgressStatus::Succeeded : ProgressStatus::Failed);
}

void AdvanceLevel() {
  // Until it has been won, the tutorial is the only level that is played.
  PlayerData::SetTutorialPlayed(true);
  PlayerData::SetPlayerLevel(SaturatingAdd(PlayerData::PlayerLevel(), 1));
}

/// From the moment of victory, so that the win outlasts whatever ends the app before the game-over panel has paid it.
void OweWin() {
  const int diamonds = InGameController::Instance()->IsTutorial() ? 0 : InGameController::EarnedDiamonds(true);
  Log::Info("The battle is won, and its {} diamonds are kept until they are paid.", diamonds);
  PlayerData::SetOwedWin(game_data::OwedWin{.level = PlayerData::PlayerLevel(), .diamonds = diamonds});
  PlayerStats::SaveDirtyStats();
}

/// What the game-over panel would have done for a win, had the app not ended before it.
void PayOwedWin() {
  const std::optional<game_data::OwedWin> win = PlayerData::FindOwedWin();
  if (!win) return PlayerData::SetOwedWin(std::nullopt);  // What is kept for another level is void.
  Log::Info("The last game was won, and its {} diamonds are paid now.", win->diamonds);
  game_data::StatHelper::AddOutGameCurrency(win->diamonds);
  // Only with persistent progress has the level's step outlived the app; else it is begun again, to be counted.
  KovGm::PlayerProgress().StartProgress();
  ReportGame(true);
  AdvanceLevel();
  PlayerData::SetOwedWin(std::nullopt);
  PlayerStats::SaveDirtyStats();
}

}  // namespace

Event<bool>& GameController::Initialized() { return ClassState<State>().initialized; }

Event<>& GameController::InsufficientFundOccured() { return ClassState<State>().insufficientFundOccured; }

void GameController::OnAwake() {
  PlayerStats::Initialize(PlayerData::Stats());
  Nav::Panel()->Open(GameContentTypes::kLoadingPanel);
  gm_client::KovGmControllerBase::DoAfterInitialized({this, &GameController::InitializeGame});
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) PlayerStats::SaveDirtyStats();
}

void GameController::OnApplicationQuit() { PlayerStats::SaveDirtyStats(); }

void GameController::InitializeGame() {
  Time::SetTargetFrameRate(kFrameRate);
  PayOwedWin();
  _initialized.Open();
  Initialized().Invoke(true);
  LoadMiniGame({});
}

void GameController::LoadMiniGame(Action onTransition) {
  const auto onCovered = [this, onTransition = std::move(onTransition)] {
    onTransition();
    foundation::CoroutineController::DoAfterFixedUpdate({this, CreateLevel});
  };
  CrossfadeBehaviour::Instance()->BeginTransition({this, onCovered});

  _game.Renew();
  SessionController::SessionStarted().AddOnce(_game, [] { KovGm::PlayerProgress().StartProgress(); });
  SessionController::SessionEnded().AddOnce(_game, [](bool success) {
    if (success) OweWin();
  });
  InGameController::GameEnded().AddOnce(_game, [this](bool success) { OnGameEnded(success); });
}

void GameController::OnGameEnded(bool success) {
  ReportGame(success);
  if (success) {
    if (InGameController::Instance()->IsTutorial()) {
      SessionController::Player()->Castle()->CastleSpawner()->ToggleUpgradePanelActivity(true);
    }
    AdvanceLevel();
  }
  PlayerData::SetOwedWin(std::nullopt);
  // The client has just stored its progress: the level, the diamonds that the panel has paid and the end of the debt
  // go into the same commit.
  PlayerStats::SaveDirtyStats();
  LoadMiniGame({this, RemoveLevel});
}

}  // namespace app_shell
