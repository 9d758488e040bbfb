#include "playtest/shopping.h"

#include <algorithm>
#include <string>

#include "app_shell/navigation/nav.h"
#include "app_shell/popups/upgrade_spawn_element.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/scene/scene.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"
#include "playtest/battle_plan.h"
#include "playtest/buttons.h"
#include "playtest/gestures.h"

namespace playtest {
namespace {

using app_shell::Nav;
using app_shell::UpgradeSpawnElement;
using battle::SessionController;
using game_data::kPlayerId;
using game_data::PlayerData;
using game_data::StatHelper;

/// One of the buttons of the castle's popup.
struct Wish {
  float Price() const {
    return std::round(StatHelper::GetStat(kPlayerId, kind + (isUpgrade ? "UpgradeCost" : "Cost"))->Value());
  }
  bool IsAffordable() const { return Price() <= StatHelper::GetCurrency(kPlayerId); }

  std::string kind;
  bool isUpgrade = false;
};

/// A few archers for a fight; then better grunts while they are the cheaper choice; then giants.
Wish NextWish() {
  constexpr int kArchersWanted = 2;
  const auto archers = std::ranges::count(SessionController::Player()->OwnedUnits(), game_data::UnitTypes::Archer,
                                          [](const auto& unit) { return unit->UnitType(); });
  if (!Fronts().empty() && archers < kArchersWanted) return {"Archer"};
  const Wish betterGrunts{"Grunt", true};
  const Wish giant{"Giant"};
  return betterGrunts.Price() < giant.Price() ? betterGrunts : giant;
}

Ref<Button> ButtonFor(const Wish& wish) {
  for (const Ref<UpgradeSpawnElement>& row : Scene::FindAll<UpgradeSpawnElement>()) {
    if (row->Data()->name == wish.kind) return wish.isUpgrade ? row->UpgradeButton() : row->PurchaseButton();
  }
  return {};
}

bool IsPopupOpen() { return static_cast<bool>(Nav::Popup()->ActivePopupView()); }

/// The end of a battle may close it first.
void ClosePopup(Playtest& test) {
  TryPress(test, FindButton("Close"));
  test.WaitUntil("the popup to close", [] { return !IsPopupOpen(); });
}

bool CanAffordPermanentUpgrade() {
  const int bought = PlayerData::PlayerOutOfGameUpgradeLevel();
  return bought < std::ssize(StatHelper::GetOutStats()) &&
         StatHelper::GetOutStats()[bought].cost <= StatHelper::GetOutGameCurrency();
}

}  // namespace

bool WantsToShop() {
  constexpr float kWorthAVisit = 40;
  return StatHelper::GetCurrency(kPlayerId) >= kWorthAVisit && NextWish().IsAffordable();
}

void ShopAtCastle(Playtest& test) {
  constexpr float kSlideSeconds = 0.5f;
  TapAt(test, KeepOf(*SessionController::Player()));
  test.Wait(kSlideSeconds);
  if (!IsPopupOpen()) return;
  while (SessionController::IsRunning() && NextWish().IsAffordable() && TryPress(test, ButtonFor(NextWish()))) {
  }
  ClosePopup(test);
}

int BuyPermanentUpgrades(Playtest& test) {
  if (!CanAffordPermanentUpgrade()) return 0;
  const int before = PlayerData::PlayerOutOfGameUpgradeLevel();
  PressButton(test, "Upgrades");
  while (CanAffordPermanentUpgrade()) PressButton(test, "Buy");
  test.Shoot("upgrades");
  ClosePopup(test);
  return PlayerData::PlayerOutOfGameUpgradeLevel() - before;
}

}  // namespace playtest
