#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// Whether the player has enough gold to make a visit to the castle worth its time.
bool WantsToShop();
/// Taps the castle, spends the gold on units and their upgrades, and closes the popup.
void ShopAtCastle(Playtest& test);

/// Whether the gold counter reads enough for the cheapest thing on the castle's popup.
bool GoldBuysSomething();
/// Taps the castle, and tells whether its popup came up.
bool OpenCastlePopup(Playtest& test);
/// A button of the castle's popup that a tap would buy with, and the price that it shows.
struct Offer {
  Ref<Button> button;
  int price = 0;
};
/// Kind by kind, as the popup lists them.
std::vector<Offer> OffersOnPopup();
/// The end of a battle may close it first.
void ClosePopup(Playtest& test);

/// On the main menu: buys every permanent upgrade that the diamonds pay for, and tells how many that were.
int BuyPermanentUpgrades(Playtest& test);

}  // namespace playtest
