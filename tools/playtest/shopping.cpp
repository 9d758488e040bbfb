/*
 * Plays the buying side of the game through its own buttons. During a battle, NextWish picks one
 * purchase from the current units and prices, ButtonFor finds its button on the open popup, and
 * ShopAtCastle repeats the two until the gold, the buttons or the battle run out. OffersOnPopup
 * instead reads what the popup itself displays. Permanent upgrades are paid for in another
 * currency and bought from the main menu, outside a battle.
 */
#include "playtest/shopping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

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
  // The stat's name is put together from the wish: "Grunt" as an upgrade reads "GruntUpgradeCost",
  // otherwise "GruntCost". Rounding makes a stat of 12.6 cost 13 here.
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
  // Archers come first only while there is a front. With none, the choice falls straight to grunts
  // or giants.
  if (!Fronts().empty() && archers < kArchersWanted) return {"Archer"};
  const Wish betterGrunts{"Grunt", true};
  const Wish giant{"Giant"};
  // A tie goes to the giant: at 30 against 30 the strict comparison fails.
  return betterGrunts.Price() < giant.Price() ? betterGrunts : giant;
}

// Empty when no row in the scene has the wish's kind.
Ref<Button> ButtonFor(const Wish& wish) {
  for (const Ref<UpgradeSpawnElement>& row : Scene::FindAll<UpgradeSpawnElement>()) {
    if (row->Data()->name == wish.kind) return wish.isUpgrade ? row->UpgradeButton() : row->PurchaseButton();
  }
  return {};
}

bool IsPopupOpen() { return static_cast<bool>(Nav::Popup()->ActivePopupView()); }

/// The number written on the button, if one is.
std::optional<int> PriceOn(const Button& button) {
  for (const Ref<Text>& text : button.Object().GetAllInChildren<Text>()) {
    const std::string& written = text->GetText();
    int price = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), price);
    // The whole text has to be a number: "40" gives 40, while "40 gold" stops early and an empty
    // text is an error, so the search moves on to the next text.
    if (error == std::errc() && end == written.data() + written.size()) return price;
  }
  return {};
}

bool CanAffordPermanentUpgrade() {
  const int bought = PlayerData::PlayerOutOfGameUpgradeLevel();
  // The count of upgrades bought is also the index of the next one: after 3, entry 3 is priced.
  // The bounds check must stay in front, or the index runs past the end once all are bought.
  return bought < std::ssize(StatHelper::GetOutStats()) &&
         StatHelper::GetOutStats()[bought].cost <= StatHelper::GetOutGameCurrency();
}

}  // namespace

bool WantsToShop() {
  constexpr float kWorthAVisit = 40;
  // Both conditions count: 30 gold is no reason to go even if the wish costs 25, and 40 is none if
  // it costs 60.
  return StatHelper::GetCurrency(kPlayerId) >= kWorthAVisit && NextWish().IsAffordable();
}

void ShopAtCastle(Playtest& test) {
  if (!OpenCastlePopup(test)) return;
  // The wish is worked out anew for each purchase, since each one can change units and prices. A
  // press that fails ends the loop too, or an affordable wish without a usable button would repeat
  // for ever.
  while (SessionController::IsRunning() && NextWish().IsAffordable() && TryPress(test, ButtonFor(NextWish()))) {
  }
  ClosePopup(test);
}

bool GoldBuysSomething() {
  const std::array<Wish, 5> everything{{{"Grunt", true}, {"Giant", true}, {"Archer", true}, {"Giant"}, {"Archer"}}};
  return std::ranges::any_of(everything, &Wish::IsAffordable);
}

bool OpenCastlePopup(Playtest& test) {
  constexpr float kSlideSeconds = 0.5f;
  TapAt(test, KeepOf(*SessionController::Player()));
  // The popup needs time to slide in before its state is asked for.
  test.Wait(kSlideSeconds);
  return IsPopupOpen();
}

std::vector<Offer> OffersOnPopup() {
  std::vector<Offer> offers;
  for (const Ref<UpgradeSpawnElement>& row : Scene::FindAll<UpgradeSpawnElement>()) {
    for (Button* button : {&row->UpgradeButton(), &row->PurchaseButton()}) {
      const std::optional<int> price = PriceOn(*button);
      // A button that shows no plain number, or cannot be pressed now, is no offer.
      if (price && CanPress(Ref(*button))) offers.push_back({Ref(*button), *price});
    }
  }
  return offers;
}

void ClosePopup(Playtest& test) {
  // The result is ignored because the popup may already be gone; the wait below is what settles
  // it.
  TryPress(test, FindButton("Close"));
  test.WaitUntil("the popup to close", [] { return !IsPopupOpen(); });
}

int BuyPermanentUpgrades(Playtest& test) {
  if (!CanAffordPermanentUpgrade()) return 0;
  const int before = PlayerData::PlayerOutOfGameUpgradeLevel();
  PressButton(test, "Upgrades");
  while (CanAffordPermanentUpgrade()) PressButton(test, "Buy");
  test.Shoot("upgrades");
  ClosePopup(test);
  // Counts by level and not by presses: from level 2 to level 5 is 3.
  return PlayerData::PlayerOutOfGameUpgradeLevel() - before;
}

}  // namespace playtest
