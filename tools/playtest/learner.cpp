/*
 * Takes one turn at a time, which ends with the first deed that succeeds: bringing the castle
 * back, opening a crate, shopping, or else carrying units. A wall marked in danger rules out
 * shopping, and Target prefers it to the novice's own choice.
 */
#include "playtest/learner.h"

#include <algorithm>
#include <vector>

#include "app_shell/hud/wall_danger_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using battle::CityWall;
using battle::SessionController;

/// The first wall of the player's ring that is marked in danger.
Ref<CityWall> WallInDanger() {
  const Ref<app_shell::WallDangerController> watch = Scene::Find<app_shell::WallDangerController>();
  if (!watch) return {};
  for (const Ref<CityWall>& wall : SessionController::Player()->WallController()->Walls()) {
    if (watch->IsMarked(*wall)) return wall;
  }
  return {};
}

}  // namespace

void Learner::Act(Playtest& test) {
  Think(test);
  // Thinking takes time, in which the battle may have ended.
  if (!SessionController::IsRunning() || BringCastleBack(test) || OpenCrate(test)) return;
  if (!WallInDanger() && GoldBuysSomething() && Shop(test)) return;
  Carry(test);
}

bool Learner::Shop(Playtest& test) {
  if (!OpenCastlePopup(test)) return false;
  // The upper end is left out, so this gives 1 or 2.
  const int things = Random().Range(1, 3);
  for (int bought = 0; bought < things && SessionController::IsRunning(); ++bought) {
    Think(test);
    // Read again for each purchase, as the last one has changed what the gold can buy.
    const std::vector<Offer> offers = OffersOnPopup();
    const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
    if (cheapest == offers.end() || !TryPress(test, cheapest->button)) break;
  }
  ClosePopup(test);
  // True even if nothing was bought: opening the popup has used up the turn.
  return true;
}

Ref<CityWall> Learner::Target() const {
  if (const Ref<CityWall> wall = WallInDanger()) return wall;
  return Novice::Target();
}

}  // namespace playtest
