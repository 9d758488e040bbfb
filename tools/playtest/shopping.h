#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Whether the player has enough gold to make a visit to the castle worth its time.
bool WantsToShop();
/// Taps the castle, spends the gold on units and their upgrades, and closes the popup.
void ShopAtCastle(Playtest& test);

/// On the main menu: buys every permanent upgrade that the diamonds pay for, and tells how many that were.
int BuyPermanentUpgrades(Playtest& test);

}  // namespace playtest
