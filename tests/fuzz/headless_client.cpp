/*
 * Runs the client on a virtual host whose handshake reply is the given text, then works out the
 * values that depend on the settings in it. StartWithReply puts the log check in place, starts the
 * engine with BuildScene and runs some frames before CheckStats and CheckDiamonds read the
 * managers that the scene created. A broken promise ends in Require, and so does a log line of
 * level Fault.
 */
#include "fuzz/headless_client.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/core/kov_log.h"
#include "foundation/stats/player_stats.h"
#include "game_data/game_config.h"
#include "game_data/models/data_assets.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/formula.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "game_data/upgrades/out_of_game_upgrade_manager.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "virtual_host/virtual_host.h"

namespace fuzz {
namespace {

using namespace game_data;

constexpr int kPurchases = 30;

void BuildScene() {
  foundation::KovLog::SetDebugModeOn(true);
  DataAssets::Register();
  foundation::PlayerStats::Initialize(PlayerData::Stats());
  SceneObject& systems = Scene::Create("Systems");
  systems.Add<gm_client::KovGmController>({.hosts = {.service = "service.test"}, .gameId = 1});
  systems.Add<InGameUpgradeManager>({.defaultValueJson = DataAssets::InGameStats()});
  systems.Add<OutOfGameUpgradeManager>({.outOfGameDefaultValues = DataAssets::OutOfGameStats()});
}

void CheckStats() {
  constexpr int kLevelsGained = 25;
  // The purchases have to be set before the battle's stats are built, because that is when
  // permanent upgrades are worked into them.
  PlayerData::SetPlayerOutOfGameUpgradeLevel(kPurchases);
  InGameUpgradeManager::Instance()->InitializeStats(true, std::array{Difficulty::Hard});
  for (const auto& [key, stat] : *InGameUpgradeManager::Instance()->GetControllerStats(kPlayerId)) {
    stat->SetLevel(kLevelsGained);
    Require(std::isfinite(stat->Value()), "every stat is a number");
  }
}

void CheckDiamonds() {
  for (const UIOutStatDO& row : OutOfGameUpgradeManager::Instance()->GetStats()) {
    Require(std::isfinite(row.value), "every upgrade's gain is a number");
    // A negative cost would add to the buyer's diamonds instead of taking from them.
    Require(row.cost >= 0, "no upgrade pays its buyer");
  }
  const float reward = ApplyFormula(GameConfig::GameOverRewardBase(), GameConfig::GameOverRewardFormula(), kPurchases);
  Require(std::isfinite(reward), "the reward is a number");
}

}  // namespace

void Require(bool holds, std::string_view promise) {
  if (holds) return;
  fmt::print(stderr, "Broken: {}\n", promise);
  // Unlike assert, this also ends the program in builds that define NDEBUG.
  std::abort();
}

bool IsWorthAStart(std::string_view text) { return Json::Parse(text).has_value(); }

void StartWithReply(std::string reply) {
  constexpr int kFrames = 10;
  // Declared before the host and the engine, it is destroyed after them, so a fault logged during
  // their shutdown counts too. The engine in turn goes before the host that gave it its platform.
  const LogRedirect faults([](LogLevel level, std::string_view line) { Require(level != LogLevel::Fault, line); });
  virtual_host::VirtualHost host;
  host.http.Answer("/initialize", {.text = std::move(reply)});
  Engine engine(host.MakePlatform());
  engine.Start({.scenes = {BuildScene}});
  // The reply is handled while frames run, so the check for a finished start has to wait until
  // after them.
  for (int frame = 0; frame < kFrames; ++frame) host.RunFrame(engine);
  Require(gm_client::KovGmControllerBase::IsInitialized(), "the game starts, whatever the reply");
  CheckStats();
  CheckDiamonds();
  engine.SetPaused(true);
  engine.Quit();
}

}  // namespace fuzz
