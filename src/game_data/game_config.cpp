/*
 * Keeps the tuning values in one shared `State` and hands out their current values through static
 * functions. The entries of type `Remote...` pair a name with a default, and the functions read
 * them anew on each call, so a newly served value counts from the next read. `DefeatTimeout` alone
 * checks what was served before passing it on. The wall speed is a plain number that the game
 * itself sets.
 */
#include "game_data/game_config.h"

#include <cmath>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "gm_client/remote/remote_variable.h"

namespace game_data {
namespace {

struct State {
  gm_client::RemoteInt maxCollectedUnitCount{"MaxCollectedUnitCount", 20};
  gm_client::RemoteFloat defeatTimeout{"DefeatTimeout", 180};
  gm_client::RemoteInt initialLootBoxTimer{"InitialLootBoxTimer", 30};
  gm_client::RemoteInt lootBoxTimer{"LootBoxTimer", 60};
  gm_client::RemoteInt lootBoxLifetime{"LootBoxLifetime", 10};
  gm_client::RemoteFloat gameOverRewardBase{"GameOverRewardBase", 10};
  gm_client::RemoteString gameOverRewardFormula{"GameOverRewardFormula", "*1.01+2"};
  gm_client::RemoteFloat fleeWallDistance{"FleeWallDistance", 20};
  gm_client::RemoteFloat farmAreaDistance{"FarmAreaDistance", 50};
  // Not a remote entry: it holds the default until the first `SetMaxWallSpeed`, and then the last
  // speed set.
  float maxWallSpeed = GameConfig::kDefaultMaxWallSpeed;
};

}  // namespace

int GameConfig::MaxCollectedUnitCount() { return ClassState<State>().maxCollectedUnitCount; }

float GameConfig::DefeatTimeout() {
  const gm_client::RemoteFloat& served = ClassState<State>().defeatTimeout;
  // Infinity is greater than 0, so it needs its own test: a timer with that value would never run
  // out. NaN fails both tests. A served 0 or -5 therefore gives the default of 180.
  if (std::isfinite(served.Value()) && served > 0) return served;
  // With no time on it, the timer would fell a side in every frame.
  Log::Warning("The served DefeatTimeout of {} is not a positive number of seconds; {} is used instead.",
               served.ConvertToString(), served.Default());
  return served.Default();
}

int GameConfig::InitialLootBoxTimer() { return ClassState<State>().initialLootBoxTimer; }
int GameConfig::LootBoxTimer() { return ClassState<State>().lootBoxTimer; }
// The very object that `LootBoxTimer` reads, by reference, so that a caller can follow its state
// and not just its number.
gm_client::RemoteVariable& GameConfig::LootBoxTimerSetting() { return ClassState<State>().lootBoxTimer; }
int GameConfig::LootBoxLifetime() { return ClassState<State>().lootBoxLifetime; }
float GameConfig::GameOverRewardBase() { return ClassState<State>().gameOverRewardBase; }
std::string GameConfig::GameOverRewardFormula() { return ClassState<State>().gameOverRewardFormula.Value(); }
float GameConfig::FleeWallDistance() { return ClassState<State>().fleeWallDistance; }
float GameConfig::FarmAreaDistance() { return ClassState<State>().farmAreaDistance; }

float GameConfig::MaxWallSpeed() { return ClassState<State>().maxWallSpeed; }
void GameConfig::SetMaxWallSpeed(float speed) { ClassState<State>().maxWallSpeed = speed; }

}  // namespace game_data
