/*
 * Owns the installed battle implementation. Installing another destroys the former, so references
 * from `Get` must not be kept beyond that; after installing null, `Get` throws.
 */
#include "game_data/battle_services.h"

#include <stdexcept>
#include <utility>

#include "engine/core/class_state.h"

namespace game_data {
namespace {

struct State {
  std::unique_ptr<BattleServices> installed;
};

}  // namespace

void BattleServices::Install(std::unique_ptr<BattleServices> services) {
  ClassState<State>().installed = std::move(services);
}

BattleServices& BattleServices::Get() {
  const auto& installed = ClassState<State>().installed;
  if (!installed) throw std::logic_error("The scene has installed no BattleServices.");
  return *installed;
}

}  // namespace game_data
